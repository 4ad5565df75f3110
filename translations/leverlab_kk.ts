<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="ru">
<context>
    <name>Calculator</name>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>На ноль делить нельзя</source>
        <translation>Нөлге бөлуге болмайды</translation>
    </message>
    <message>
        <source>Слишком большое число</source>
        <translation>Сан тым үлкен</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Тазалау</translation>
    </message>
    <message>
        <source>Клавиша Delete</source>
        <translation>Delete пернесі</translation>
    </message>
    <message>
        <source>Стереть последний знак</source>
        <translation>Соңғы таңбаны өшіру</translation>
    </message>
    <message>
        <source>Клавиша Backspace</source>
        <translation>Backspace пернесі</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Бөлу</translation>
    </message>
    <message>
        <source>Клавиша /</source>
        <translation>/ пернесі</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Көбейту</translation>
    </message>
    <message>
        <source>Клавиша *</source>
        <translation>* пернесі</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Алу</translation>
    </message>
    <message>
        <source>Клавиша -</source>
        <translation>- пернесі</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Клавиша +</source>
        <translation>+ пернесі</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Тең</translation>
    </message>
    <message>
        <source>Клавиша Enter или =</source>
        <translation>Enter немесе = пернесі</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Үтір</translation>
    </message>
    <message>
        <source>Клавиша запятой или точки</source>
        <translation>Үтір немесе нүкте пернесі</translation>
    </message>
    <message>
        <source>Табло калькулятора</source>
        <translation>Калькулятор таблосы</translation>
    </message>
    <message>
        <source>Закрыть калькулятор</source>
        <translation>Калькуляторды жабу</translation>
    </message>
    <message>
        <source>Клавиша Escape</source>
        <translation>Escape пернесі</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Жылжымалы үтірлі сан шектен асты</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» жарамды бөлшек сан емес</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Отверстие %1, пусто</source>
        <translation>%1 тесігі, бос</translation>
    </message>
    <message>
        <source>Нет гири в отверстии %1</source>
        <translation>%1 тесігінде жүк жоқ</translation>
    </message>
    <message>
        <source>Отверстие %1, висит гиря %2 Н</source>
        <translation>%1 тесігі, %2 Н жүк ілулі</translation>
    </message>
    <message>
        <source>Гиря %1 Н в отверстии %2</source>
        <translation>%2 тесігіндегі %1 Н жүк</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>Иінтірек тепе-теңдікте</translation>
    </message>
    <message>
        <source>Рычаг не уравновешен</source>
        <translation>Иінтірек теңгерілмеген</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <translation>Қазақша</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Тіл</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Взять гирю; затем щелкнуть по отверстию в рычаге</source>
        <translation>Жүкті алу; содан кейін иінтіректегі тесікті шерту</translation>
    </message>
    <message>
        <source>Щелчок снимает гирю с рычага</source>
        <translation>Шерту жүкті иінтіректен алады</translation>
    </message>
    <message>
        <source>Подвесить гирю :<byte value="xd"/>
щелкнуть по  гире и по отверстию в рычаге.</source>
        <translation>Жүкті ілу:<byte value="xd"/>
жүкті, сосын иінтірек тесігін шертіңіз.</translation>
    </message>
    <message>
        <source>Снять гирю :<byte value="xd"/>
щелкнуть по  висящей гире.</source>
        <translation>Жүкті алу:<byte value="xd"/>
ілулі жүкті шертіңіз.</translation>
    </message>
    <message>
        <source>Размер деления на рычаге - 10 см</source>
        <translation>Иінтірек бөлігінің ұзындығы - 10 см</translation>
    </message>
    <message>
        <source>Рычаг с гирями</source>
        <translation>Жүктері бар иінтірек</translation>
    </message>
    <message>
        <source>Результаты опытов</source>
        <translation>Тәжірибе нәтижелері</translation>
    </message>
    <message>
        <source>Показать плечи рычага</source>
        <translation>Иінтірек иіндерін көрсету</translation>
    </message>
    <message>
        <source>Нарисовать на рисунке плечи рычага стрелками от опоры до гирь</source>
        <translation>Иінтірек иіндерін тіректен жүктерге дейін нұсқамен салу</translation>
    </message>
    <message>
        <source>Рисунок рычага</source>
        <translation>Иінтірек суреті</translation>
    </message>
    <message>
        <source>Гиря 2 Н</source>
        <translation>2 Н жүк</translation>
    </message>
    <message>
        <source>Гиря 3 Н</source>
        <translation>3 Н жүк</translation>
    </message>
    <message>
        <source>Гиря 4 Н</source>
        <translation>4 Н жүк</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>Иінтірек тепе-теңдікте</translation>
    </message>
    <message>
        <source>Состояние рычага</source>
        <translation>Иінтірек күйі</translation>
    </message>
    <message>
        <source>Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Сол жақта, тіректен 0,4 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Слева, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Сол жақта, тіректен 0,3 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Слева, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Сол жақта, тіректен 0,2 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Слева, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Сол жақта, тіректен 0,1 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Оң жақта, тіректен 0,1 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Справа, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Оң жақта, тіректен 0,2 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Справа, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Оң жақта, тіректен 0,3 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Справа, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Оң жақта, тіректен 0,4 м. Шерту алынған жүкті іледі</translation>
    </message>
    <message>
        <source>Гиря 1 Н</source>
        <translation>1 Н жүк</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Зертханалық жұмыс</translation>
    </message>
    <message>
        <source>Проверка правила равновесия рычага</source>
        <translation>Иінтіректің тепе-теңдік ережесін тексеру</translation>
    </message>
    <message>
        <source>Рисунок: рабочие у пирамид поднимают рычагом каменный блок</source>
        <translation>Сурет: пирамида жанындағы жұмысшылар тас блокты иінтірекпен көтереді</translation>
    </message>
    <message>
        <source>Цель работы: убедиться в истинности правила моментов.<byte value="xd"/>
Оборудование: рычаг на опоре, набор грузов.<byte value="xd"/>
Размер деления на рычаге соответствует 0,1 м.<byte value="xd"/>
Вес гири указан в Ньютонах.<byte value="xd"/>
Ход работы:<byte value="xd"/>
1.Подвесить в левой и правой части рычага по одной гире.<byte value="xd"/>
2.Если рычаг оказался не уравновешен, то изменить положение гирь или заменить гири.<byte value="xd"/>
3.Записать результаты опыта в таблицу.<byte value="xd"/>
4.Убедиться в равенстве моментов сил, действующих на левое и правое плечи рычага.<byte value="xd"/>
5.Произвести не менее трех опытов.<byte value="xd"/>
6.Выяснить условия при которых рычаг будет находиться в равновесии с использованием понятия момента силы.<byte value="xd"/>
7.Произвести несколько опытов, располагая на каждом плече рычага произвольное число гирь.<byte value="xd"/>
8.Убедиться в истинности правила моментов.<byte value="xd"/>
9.Ответить на контрольные вопросы.</source>
        <translation>Жұмыстың мақсаты: моменттер ережесінің ақиқаттығына көз жеткізу.<byte value="xd"/>
Құрал-жабдықтар: тіректегі иінтірек, жүктер жиыны.<byte value="xd"/>
Иінтіректегі бөлік 0,1 м-ге сәйкес келеді.<byte value="xd"/>
Жүктің салмағы ньютонмен көрсетілген.<byte value="xd"/>
Жұмыс барысы:<byte value="xd"/>
1.Иінтіректің сол және оң жағына бір-бір жүк іліңіз.<byte value="xd"/>
2.Иінтірек теңгерілмесе, жүктердің орнын өзгертіңіз немесе жүктерді ауыстырыңыз.<byte value="xd"/>
3.Тәжірибе нәтижелерін кестеге жазыңыз.<byte value="xd"/>
4.Иінтіректің сол және оң иініне әсер ететін күш моменттерінің теңдігіне көз жеткізіңіз.<byte value="xd"/>
5.Кемінде үш тәжірибе жасаңыз.<byte value="xd"/>
6.Күш моменті ұғымын пайдаланып, иінтірек қандай жағдайда тепе-теңдікте болатынын анықтаңыз.<byte value="xd"/>
7.Иінтіректің әр иініне кез келген санды жүк іліп, бірнеше тәжірибе жасаңыз.<byte value="xd"/>
8.Моменттер ережесінің ақиқаттығына көз жеткізіңіз.<byte value="xd"/>
9.Бақылау сұрақтарына жауап беріңіз.</translation>
    </message>
    <message>
        <source>1. Что называют рычагом?<byte value="xd"/>
2. Что называют точкой опоры рычага?<byte value="xd"/>
3. Что называют плечом рычага?<byte value="xd"/>
4. Какую линию называют линией действия силы?<byte value="xd"/>
5. Сформулируйте правило равновесия рычага.<byte value="xd"/>
6. Сформулируйте правило моментов сил.<byte value="xd"/>
7. F1=5H;  F2=2H;  L1=0,6м;  L2=1,5м;<byte value="xd"/>
    Находится ли рычаг в равновесии?</source>
        <translation>1. Иінтірек деп нені атайды?<byte value="xd"/>
2. Иінтіректің тірек нүктесі деп нені атайды?<byte value="xd"/>
3. Күш иіні деп нені атайды?<byte value="xd"/>
4. Күштің әсер ету сызығы деп қандай сызықты атайды?<byte value="xd"/>
5. Иінтіректің тепе-теңдік ережесін тұжырымдаңыз.<byte value="xd"/>
6. Күш моменттерінің ережесін тұжырымдаңыз.<byte value="xd"/>
7. F1=5Н;  F2=2Н;  L1=0,6м;  L2=1,5м;<byte value="xd"/>
    Иінтірек тепе-теңдікте ме?</translation>
    </message>
    <message>
        <source>Ход работы:</source>
        <translation>Жұмыс барысы:</translation>
    </message>
    <message>
        <source>Контрольные вопросы:</source>
        <translation>Бақылау сұрақтары:</translation>
    </message>
    <message>
        <source>Итог проверки опыта 1</source>
        <translation>1-тәжірибені тексеру нәтижесі</translation>
    </message>
    <message>
        <source>Итог проверки опыта 2</source>
        <translation>2-тәжірибені тексеру нәтижесі</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Тексеру</translation>
    </message>
    <message>
        <source>Проверить строку 1 таблицы, опыт 1</source>
        <translation>Кестенің 1-жолын тексеру, 1-тәжірибе</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Тазарту</translation>
    </message>
    <message>
        <source>Очистить таблицу и снять с рычага все гири</source>
        <translation>Кестені тазалап, иінтіректен барлық жүкті алу</translation>
    </message>
    <message>
        <source>Таблица результатов</source>
        <translation>Нәтижелер кестесі</translation>
    </message>
    <message>
        <source>Силы, плечи и моменты двух опытов; вводятся числа с запятой</source>
        <translation>Екі тәжірибенің күштері, иіндері және моменттері; сандар үтірмен енгізіледі</translation>
    </message>
    <message>
        <source>Проверить строку 2 таблицы, опыт 2</source>
        <translation>Кестенің 2-жолын тексеру, 2-тәжірибе</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Жұмыс барысы</translation>
    </message>
    <message>
        <source>Открыть страницу с ходом работы и контрольными вопросами</source>
        <translation>Жұмыс барысы мен бақылау сұрақтары бар бетті ашу</translation>
    </message>
    <message>
        <source>Титульная страница</source>
        <translation>Титул беті</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Тәжірибе</translation>
    </message>
    <message>
        <source>Открыть страницу с рычагом и таблицей результатов</source>
        <translation>Иінтірек пен нәтижелер кестесі бар бетті ашу</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Запустить калькулятор</source>
        <translation>Калькуляторды іске қосу</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Титул</translation>
    </message>
    <message>
        <source>Открыть титульную страницу</source>
        <translation>Титул бетін ашу</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Бағдарламаны жабу</translation>
    </message>
    <message>
        <source>Страница хода работы</source>
        <translation>Жұмыс барысы беті</translation>
    </message>
    <message>
        <source>Страница эксперимента</source>
        <translation>Тәжірибе беті</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <translation>Зертханалық жұмыс жүктелуде…</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Қайта бастау</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <translation>Зертханалық жұмыс жабылды.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановлена из-за ошибки (%1). Её можно начать заново.</source>
        <translation>Зертханалық жұмыс қатеге байланысты тоқтады (%1). Оны қайта бастауға болады.</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <translation>Зертханалық жұмыс іске қосылуда…</translation>
    </message>
    <message>
        <source>Лабораторную работу нужно открывать через веб-сервер (адрес вида http://…), а не как файл с диска: браузер не даёт странице, открытой из файла, загрузить программу. Запустите любой веб-сервер в этой папке и откройте её адрес.</source>
        <translation>Зертханалық жұмысты дискідегі файл ретінде емес, веб-сервер арқылы (http://… тәрізді мекенжаймен) ашу керек: браузер файлдан ашылған бетке бағдарламаны жүктеуге мүмкіндік бермейді. Осы қалтада кез келген веб-серверді іске қосып, оның мекенжайын ашыңыз.</translation>
    </message>
    <message>
        <source>Этот браузер не поддерживает WebAssembly, и лабораторная работа в нём не запустится. Откройте её в современном браузере.</source>
        <translation>Бұл браузер WebAssembly қолдамайды, сондықтан зертханалық жұмыс онда іске қосылмайды. Оны заманауи браузерде ашыңыз.</translation>
    </message>
    <message>
        <source>В этом браузере недоступна графика WebGL (она выключена или не поддерживается), и лабораторная работа не может показать своё окно. Включите WebGL или откройте её в другом браузере.</source>
        <translation>Бұл браузерде WebGL графикасы қолжетімсіз (ол өшірілген немесе қолдау көрсетілмейді), сондықтан зертханалық жұмыс өз терезесін көрсете алмайды. WebGL-ді қосыңыз немесе жұмысты басқа браузерде ашыңыз.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу (%1). Проверьте соединение с сервером и обновите страницу.</source>
        <translation>Зертханалық жұмысты жүктеу мүмкін болмады (%1). Сервермен байланысты тексеріп, бетті жаңартыңыз.</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на узком экране лабораторная работа помещается только так.</source>
        <translation>Құрылғыны көлденең бұрыңыз: тар экранда зертханалық жұмыс тек осылай сыяды.</translation>
    </message>
    <message>
        <source>Готова новая версия лабораторной работы.</source>
        <translation>Зертханалық жұмыстың жаңа нұсқасы дайын.</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Жаңарту</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Заголовки</source>
        <translation>Тақырыптар</translation>
    </message>
    <message>
        <source>Опыт %1</source>
        <translation>%1-тәжірибе</translation>
    </message>
    <message>
        <source>Заголовок столбца</source>
        <translation>Баған тақырыбы</translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation>Тәжірибе нөмірі</translation>
    </message>
    <message>
        <source>%1, опыт %2</source>
        <translation>%1, %2-тәжірибе</translation>
    </message>
    <message>
        <source>N опыта</source>
        <translation>N тәж.</translation>
    </message>
    <message>
        <source>F1, H</source>
        <translation>F1, Н</translation>
    </message>
    <message>
        <source>L1, м</source>
        <translation>L1, м</translation>
    </message>
    <message>
        <source>F2, H</source>
        <translation>F2, Н</translation>
    </message>
    <message>
        <source>L2, м</source>
        <translation>L2, м</translation>
    </message>
    <message>
        <source>M1, Н*м</source>
        <translation>M1, Н*м</translation>
    </message>
    <message>
        <source>M2, Н*м</source>
        <translation>M2, Н*м</translation>
    </message>
    <message>
        <source>Заполните все поля!</source>
        <translation>Барлық өрісті толтырыңыз!</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Дұрыс!</translation>
    </message>
    <message>
        <source>Неверно!</source>
        <translation>Қате!</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>Рычаг в равновесии.</source>
        <translation>Иінтірек тепе-теңдікте.</translation>
    </message>
    <message>
        <source>Рычаг опущен влево.</source>
        <translation>Иінтірек солға төмен түскен.</translation>
    </message>
    <message>
        <source>Рычаг опущен вправо.</source>
        <translation>Иінтірек оңға төмен түскен.</translation>
    </message>
    <message>
        <source> Гирь на рычаге нет.</source>
        <translation> Иінтіректе жүк жоқ.</translation>
    </message>
    <message>
        <source>в отверстии %1 гиря %2 Н</source>
        <translation>%1 тесігінде %2 Н жүк</translation>
    </message>
    <message>
        <source> Висят: </source>
        <translation> Ілулі: </translation>
    </message>
    <message>
        <source>L%1 до отверстия %2</source>
        <translation>%2 тесігіне дейін L%1</translation>
    </message>
    <message>
        <source> Показаны плечи: </source>
        <translation> Көрсетілген иіндер: </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Проверка правила
равновесия рычага</source>
        <translation>Иінтірек ережесін
тексеру</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> Проверка правила равновесия рычага  (учебная лаборатория по физике)</source>
        <translation> Иінтіректің тепе-теңдік ережесін тексеру  (физикадан оқу зертханасы)</translation>
    </message>
</context>
</TS>

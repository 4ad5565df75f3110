<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Calculator</name>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>На ноль делить нельзя</source>
        <translation>На нуль ділити не можна</translation>
    </message>
    <message>
        <source>Слишком большое число</source>
        <translation>Занадто велике число</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Клавиша Delete</source>
        <translation>Клавіша Delete</translation>
    </message>
    <message>
        <source>Стереть последний знак</source>
        <translation>Стерти останній знак</translation>
    </message>
    <message>
        <source>Клавиша Backspace</source>
        <translation>Клавіша Backspace</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Клавиша /</source>
        <translation>Клавіша /</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Клавиша *</source>
        <translation>Клавіша *</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Мінус</translation>
    </message>
    <message>
        <source>Клавиша -</source>
        <translation>Клавіша -</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Клавиша +</source>
        <translation>Клавіша +</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Клавиша Enter или =</source>
        <translation>Клавіша Enter або =</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Клавиша запятой или точки</source>
        <translation>Клавіша коми або крапки</translation>
    </message>
    <message>
        <source>Табло калькулятора</source>
        <translation>Табло калькулятора</translation>
    </message>
    <message>
        <source>Закрыть калькулятор</source>
        <translation>Закрити калькулятор</translation>
    </message>
    <message>
        <source>Клавиша Escape</source>
        <translation>Клавіша Escape</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення числа з рухомою комою</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не є правильним дійсним числом</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Отверстие %1, пусто</source>
        <translation>Отвір %1, порожній</translation>
    </message>
    <message>
        <source>Нет гири в отверстии %1</source>
        <translation>Немає тягарця в отворі %1</translation>
    </message>
    <message>
        <source>Отверстие %1, висит гиря %2 Н</source>
        <translation>Отвір %1, висить тягарець %2 Н</translation>
    </message>
    <message>
        <source>Гиря %1 Н в отверстии %2</source>
        <translation>Тягарець %1 Н в отворі %2</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>Важіль перебуває в рівновазі</translation>
    </message>
    <message>
        <source>Рычаг не уравновешен</source>
        <translation>Важіль не зрівноважений</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Взять гирю; затем щелкнуть по отверстию в рычаге</source>
        <translation>Взяти тягарець; потім клацнути по отвору у важелі</translation>
    </message>
    <message>
        <source>Щелчок снимает гирю с рычага</source>
        <translation>Клацання знімає тягарець з важеля</translation>
    </message>
    <message>
        <source>Подвесить гирю :<byte value="xd"/>
щелкнуть по  гире и по отверстию в рычаге.</source>
        <translation>Підвісити тягарець:<byte value="xd"/>
клацнути по тягарцю і по отвору у важелі.</translation>
    </message>
    <message>
        <source>Снять гирю :<byte value="xd"/>
щелкнуть по  висящей гире.</source>
        <translation>Зняти тягарець:<byte value="xd"/>
клацнути по тягарцю, що висить.</translation>
    </message>
    <message>
        <source>Размер деления на рычаге - 10 см</source>
        <translation>Ціна поділки на важелі - 10 см</translation>
    </message>
    <message>
        <source>Рычаг с гирями</source>
        <translation>Важіль з тягарцями</translation>
    </message>
    <message>
        <source>Результаты опытов</source>
        <translation>Результати дослідів</translation>
    </message>
    <message>
        <source>Показать плечи рычага</source>
        <translation>Показати плечі важеля</translation>
    </message>
    <message>
        <source>Нарисовать на рисунке плечи рычага стрелками от опоры до гирь</source>
        <translation>Намалювати плечі важеля стрілками від опори до тягарців</translation>
    </message>
    <message>
        <source>Рисунок рычага</source>
        <translation>Малюнок важеля</translation>
    </message>
    <message>
        <source>Гиря 2 Н</source>
        <translation>Тягарець 2 Н</translation>
    </message>
    <message>
        <source>Гиря 3 Н</source>
        <translation>Тягарець 3 Н</translation>
    </message>
    <message>
        <source>Гиря 4 Н</source>
        <translation>Тягарець 4 Н</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>Важіль перебуває в рівновазі</translation>
    </message>
    <message>
        <source>Состояние рычага</source>
        <translation>Стан важеля</translation>
    </message>
    <message>
        <source>Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Ліворуч, 0,4 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Слева, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Ліворуч, 0,3 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Слева, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Ліворуч, 0,2 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Слева, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Ліворуч, 0,1 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Праворуч, 0,1 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Справа, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Праворуч, 0,2 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Справа, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Праворуч, 0,3 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Справа, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Праворуч, 0,4 м від опори. Клацання підвішує взятий тягарець</translation>
    </message>
    <message>
        <source>Гиря 1 Н</source>
        <translation>Тягарець 1 Н</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Лабораторна робота</translation>
    </message>
    <message>
        <source>Проверка правила равновесия рычага</source>
        <translation>Перевірка правила рівноваги важеля</translation>
    </message>
    <message>
        <source>Рисунок: рабочие у пирамид поднимают рычагом каменный блок</source>
        <translation>Малюнок: робітники біля пірамід піднімають важелем кам&apos;яну брилу</translation>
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
        <translation>Мета роботи: переконатися в істинності правила моментів.<byte value="xd"/>
Обладнання: важіль на опорі, набір тягарців.<byte value="xd"/>
Ціна поділки на важелі дорівнює 0,1 м.<byte value="xd"/>
Вагу тягарця вказано в ньютонах.<byte value="xd"/>
Хід роботи:<byte value="xd"/>
1.Підвісити в лівій і правій частині важеля по одному тягарцю.<byte value="xd"/>
2.Якщо важіль не зрівноважений, змінити положення тягарців або замінити тягарці.<byte value="xd"/>
3.Записати результати досліду в таблицю.<byte value="xd"/>
4.Переконатися в рівності моментів сил, що діють на ліве і праве плечі важеля.<byte value="xd"/>
5.Провести не менше трьох дослідів.<byte value="xd"/>
6.З&apos;ясувати умови, за яких важіль перебуватиме в рівновазі, використовуючи поняття моменту сили.<byte value="xd"/>
7.Провести кілька дослідів, розміщуючи на кожному плечі важеля довільну кількість тягарців.<byte value="xd"/>
8.Переконатися в істинності правила моментів.<byte value="xd"/>
9.Відповісти на контрольні запитання.</translation>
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
        <translation>1. Що називають важелем?<byte value="xd"/>
2. Що називають точкою опори важеля?<byte value="xd"/>
3. Що називають плечем сили?<byte value="xd"/>
4. Яку лінію називають лінією дії сили?<byte value="xd"/>
5. Сформулюйте правило рівноваги важеля.<byte value="xd"/>
6. Сформулюйте правило моментів сил.<byte value="xd"/>
7. F1=5Н;  F2=2Н;  L1=0,6м;  L2=1,5м;<byte value="xd"/>
    Чи перебуває важіль у рівновазі?</translation>
    </message>
    <message>
        <source>Ход работы:</source>
        <translation>Хід роботи:</translation>
    </message>
    <message>
        <source>Контрольные вопросы:</source>
        <translation>Контрольні питання:</translation>
    </message>
    <message>
        <source>Итог проверки опыта 1</source>
        <translation>Підсумок перевірки досліду 1</translation>
    </message>
    <message>
        <source>Итог проверки опыта 2</source>
        <translation>Підсумок перевірки досліду 2</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Проверить строку 1 таблицы, опыт 1</source>
        <translation>Перевірити рядок 1 таблиці, дослід 1</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Очистить таблицу и снять с рычага все гири</source>
        <translation>Очистити таблицю і зняти з важеля всі тягарці</translation>
    </message>
    <message>
        <source>Таблица результатов</source>
        <translation>Таблиця результатів</translation>
    </message>
    <message>
        <source>Силы, плечи и моменты двух опытов; вводятся числа с запятой</source>
        <translation>Сили, плечі й моменти двох дослідів; числа вводяться з комою</translation>
    </message>
    <message>
        <source>Проверить строку 2 таблицы, опыт 2</source>
        <translation>Перевірити рядок 2 таблиці, дослід 2</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Хід роботи</translation>
    </message>
    <message>
        <source>Открыть страницу с ходом работы и контрольными вопросами</source>
        <translation>Відкрити сторінку з ходом роботи і контрольними запитаннями</translation>
    </message>
    <message>
        <source>Титульная страница</source>
        <translation>Титульна сторінка</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Експеримент</translation>
    </message>
    <message>
        <source>Открыть страницу с рычагом и таблицей результатов</source>
        <translation>Відкрити сторінку з важелем і таблицею результатів</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Запустить калькулятор</source>
        <translation>Запустити калькулятор</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Открыть титульную страницу</source>
        <translation>Відкрити титульну сторінку</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Закрити програму</translation>
    </message>
    <message>
        <source>Страница хода работы</source>
        <translation>Сторінка ходу роботи</translation>
    </message>
    <message>
        <source>Страница эксперимента</source>
        <translation>Сторінка експерименту</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <translation>Завантаження лабораторної роботи…</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Почати знову</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <translation>Лабораторну роботу закрито.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановлена из-за ошибки (%1). Её можно начать заново.</source>
        <translation>Лабораторну роботу зупинено через помилку (%1). Її можна почати знову.</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <translation>Запуск лабораторної роботи…</translation>
    </message>
    <message>
        <source>Лабораторную работу нужно открывать через веб-сервер (адрес вида http://…), а не как файл с диска: браузер не даёт странице, открытой из файла, загрузить программу. Запустите любой веб-сервер в этой папке и откройте её адрес.</source>
        <translation>Лабораторну роботу треба відкривати через вебсервер (адреса на зразок http://…), а не як файл із диска: браузер не дає сторінці, відкритій із файлу, завантажити програму. Запустіть будь-який вебсервер у цій теці й відкрийте її адресу.</translation>
    </message>
    <message>
        <source>Этот браузер не поддерживает WebAssembly, и лабораторная работа в нём не запустится. Откройте её в современном браузере.</source>
        <translation>Цей браузер не підтримує WebAssembly, і лабораторна робота в ньому не запуститься. Відкрийте її в сучасному браузері.</translation>
    </message>
    <message>
        <source>В этом браузере недоступна графика WebGL (она выключена или не поддерживается), и лабораторная работа не может показать своё окно. Включите WebGL или откройте её в другом браузере.</source>
        <translation>У цьому браузері недоступна графіка WebGL (її вимкнено або вона не підтримується), і лабораторна робота не може показати своє вікно. Увімкніть WebGL або відкрийте її в іншому браузері.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу (%1). Проверьте соединение с сервером и обновите страницу.</source>
        <translation>Не вдалося завантажити лабораторну роботу (%1). Перевірте з&apos;єднання із сервером і оновіть сторінку.</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на узком экране лабораторная работа помещается только так.</source>
        <translation>Поверніть пристрій горизонтально: на вузькому екрані лабораторна робота вміщується лише так.</translation>
    </message>
    <message>
        <source>Готова новая версия лабораторной работы.</source>
        <translation>Готова нова версія лабораторної роботи.</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Оновити</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Заголовки</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Опыт %1</source>
        <translation>Дослід %1</translation>
    </message>
    <message>
        <source>Заголовок столбца</source>
        <translation>Заголовок стовпця</translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation>Номер досліду</translation>
    </message>
    <message>
        <source>%1, опыт %2</source>
        <translation>%1, дослід %2</translation>
    </message>
    <message>
        <source>N опыта</source>
        <translation>Дослід</translation>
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
        <translation>Заповніть усі поля!</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Вірно!</translation>
    </message>
    <message>
        <source>Неверно!</source>
        <translation>Невірно!</translation>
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
        <translation>Важіль у рівновазі.</translation>
    </message>
    <message>
        <source>Рычаг опущен влево.</source>
        <translation>Важіль опущений ліворуч.</translation>
    </message>
    <message>
        <source>Рычаг опущен вправо.</source>
        <translation>Важіль опущений праворуч.</translation>
    </message>
    <message>
        <source> Гирь на рычаге нет.</source>
        <translation> Тягарців на важелі немає.</translation>
    </message>
    <message>
        <source>в отверстии %1 гиря %2 Н</source>
        <translation>в отворі %1 тягарець %2 Н</translation>
    </message>
    <message>
        <source> Висят: </source>
        <translation> Висять: </translation>
    </message>
    <message>
        <source>L%1 до отверстия %2</source>
        <translation>L%1 до отвору %2</translation>
    </message>
    <message>
        <source> Показаны плечи: </source>
        <translation> Показано плечі: </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Проверка правила
равновесия рычага</source>
        <translation>Перевірка правила
рівноваги важеля</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> Проверка правила равновесия рычага  (учебная лаборатория по физике)</source>
        <translation> Перевірка правила рівноваги важеля  (навчальна лабораторія з фізики)</translation>
    </message>
</context>
</TS>

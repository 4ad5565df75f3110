<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Calculator</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>На ноль делить нельзя</source>
        <translation>Cannot divide by zero</translation>
    </message>
    <message>
        <source>Слишком большое число</source>
        <translation>Number too large</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Клавиша Delete</source>
        <translation>Delete key</translation>
    </message>
    <message>
        <source>Стереть последний знак</source>
        <translation>Erase the last character</translation>
    </message>
    <message>
        <source>Клавиша Backspace</source>
        <translation>Backspace key</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Клавиша /</source>
        <translation>Key /</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Клавиша *</source>
        <translation>Key *</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Клавиша -</source>
        <translation>Key -</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Клавиша +</source>
        <translation>Key +</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>Клавиша Enter или =</source>
        <translation>Enter or = key</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Клавиша запятой или точки</source>
        <translation>Point or comma key</translation>
    </message>
    <message>
        <source>Табло калькулятора</source>
        <translation>Calculator display</translation>
    </message>
    <message>
        <source>Закрыть калькулятор</source>
        <translation>Close the calculator</translation>
    </message>
    <message>
        <source>Клавиша Escape</source>
        <translation>Escape key</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Отверстие %1, пусто</source>
        <translation>Hole %1, empty</translation>
    </message>
    <message>
        <source>Нет гири в отверстии %1</source>
        <translation>No weight at hole %1</translation>
    </message>
    <message>
        <source>Отверстие %1, висит гиря %2 Н</source>
        <translation>Hole %1, a %2 N weight hangs there</translation>
    </message>
    <message>
        <source>Гиря %1 Н в отверстии %2</source>
        <translation>%1 N weight at hole %2</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>The lever is in equilibrium</translation>
    </message>
    <message>
        <source>Рычаг не уравновешен</source>
        <translation>The lever is not balanced</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Взять гирю; затем щелкнуть по отверстию в рычаге</source>
        <translation>Take the weight; then click a hole in the lever</translation>
    </message>
    <message>
        <source>Щелчок снимает гирю с рычага</source>
        <translation>A click takes the weight off the lever</translation>
    </message>
    <message>
        <source>Подвесить гирю :<byte value="xd"/>
щелкнуть по  гире и по отверстию в рычаге.</source>
        <translation>To hang a weight:<byte value="xd"/>
click the weight, then a hole in the lever.</translation>
    </message>
    <message>
        <source>Снять гирю :<byte value="xd"/>
щелкнуть по  висящей гире.</source>
        <translation>To take a weight off:<byte value="xd"/>
click the hanging weight.</translation>
    </message>
    <message>
        <source>Размер деления на рычаге - 10 см</source>
        <translation>One division of the lever is 10 cm</translation>
    </message>
    <message>
        <source>Рычаг с гирями</source>
        <translation>The lever with weights</translation>
    </message>
    <message>
        <source>Результаты опытов</source>
        <translation>Results of the experiments</translation>
    </message>
    <message>
        <source>Показать плечи рычага</source>
        <translation>Show the lever&apos;s arms</translation>
    </message>
    <message>
        <source>Нарисовать на рисунке плечи рычага стрелками от опоры до гирь</source>
        <translation>Draw the arms of the lever as arrows from the fulcrum to the weights</translation>
    </message>
    <message>
        <source>Рисунок рычага</source>
        <translation>Picture of the lever</translation>
    </message>
    <message>
        <source>Гиря 2 Н</source>
        <translation>Weight 2 N</translation>
    </message>
    <message>
        <source>Гиря 3 Н</source>
        <translation>Weight 3 N</translation>
    </message>
    <message>
        <source>Гиря 4 Н</source>
        <translation>Weight 4 N</translation>
    </message>
    <message>
        <source>Рычаг находится в равновесии</source>
        <translation>The lever is in equilibrium</translation>
    </message>
    <message>
        <source>Состояние рычага</source>
        <translation>State of the lever</translation>
    </message>
    <message>
        <source>Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Left, 0.4 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Слева, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Left, 0.3 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Слева, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Left, 0.2 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Слева, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Left, 0.1 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Right, 0.1 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Справа, 0,2 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Right, 0.2 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Справа, 0,3 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Right, 0.3 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Справа, 0,4 м от опоры. Щелчок подвешивает взятую гирю</source>
        <translation>Right, 0.4 m from the fulcrum. A click hangs the weight taken</translation>
    </message>
    <message>
        <source>Гиря 1 Н</source>
        <translation>Weight 1 N</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory work</translation>
    </message>
    <message>
        <source>Проверка правила равновесия рычага</source>
        <translation>Checking the rule of equilibrium of a lever</translation>
    </message>
    <message>
        <source>Рисунок: рабочие у пирамид поднимают рычагом каменный блок</source>
        <translation>Picture: workers at the pyramids lift a stone block with a lever</translation>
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
        <translation>Aim: to verify the rule of moments.<byte value="xd"/>
Equipment: a lever on a fulcrum, a set of weights.<byte value="xd"/>
One division of the lever is 0.1 m.<byte value="xd"/>
The weights are given in newtons.<byte value="xd"/>
Procedure:<byte value="xd"/>
1.Hang one weight on the left and one on the right part of the lever.<byte value="xd"/>
2.If the lever is not balanced, move the weights or change them.<byte value="xd"/>
3.Write the results of the experiment in the table.<byte value="xd"/>
4.Check that the moments of the forces acting on the left and right arms of the lever are equal.<byte value="xd"/>
5.Do at least three experiments.<byte value="xd"/>
6.Find out, using the idea of the moment of force, when the lever is in equilibrium.<byte value="xd"/>
7.Do several experiments with any number of weights on each arm of the lever.<byte value="xd"/>
8.Verify the rule of moments.<byte value="xd"/>
9.Answer the questions.</translation>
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
        <translation>1. What is a lever?<byte value="xd"/>
2. What is the fulcrum of a lever?<byte value="xd"/>
3. What is the arm of a force?<byte value="xd"/>
4. What is the line of action of a force?<byte value="xd"/>
5. State the rule of equilibrium of a lever.<byte value="xd"/>
6. State the rule of moments of forces.<byte value="xd"/>
7. F1=5N;  F2=2N;  L1=0.6m;  L2=1.5m;<byte value="xd"/>
    Is the lever in equilibrium?</translation>
    </message>
    <message>
        <source>Ход работы:</source>
        <translation>Procedure:</translation>
    </message>
    <message>
        <source>Контрольные вопросы:</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>Итог проверки опыта 1</source>
        <translation>Result of the check of experiment 1</translation>
    </message>
    <message>
        <source>Итог проверки опыта 2</source>
        <translation>Result of the check of experiment 2</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить строку 1 таблицы, опыт 1</source>
        <translation>Check row 1 of the table, experiment 1</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Очистить таблицу и снять с рычага все гири</source>
        <translation>Empty the table and take every weight off the lever</translation>
    </message>
    <message>
        <source>Таблица результатов</source>
        <translation>Table of results</translation>
    </message>
    <message>
        <source>Силы, плечи и моменты двух опытов; вводятся числа с запятой</source>
        <translation>Forces, arms and moments of two experiments; numbers with a decimal point</translation>
    </message>
    <message>
        <source>Проверить строку 2 таблицы, опыт 2</source>
        <translation>Check row 2 of the table, experiment 2</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Открыть страницу с ходом работы и контрольными вопросами</source>
        <translation>Open the page with the procedure and the questions</translation>
    </message>
    <message>
        <source>Титульная страница</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Открыть страницу с рычагом и таблицей результатов</source>
        <translation>Open the page with the lever and the table of results</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Запустить калькулятор</source>
        <translation>Start the calculator</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Открыть титульную страницу</source>
        <translation>Open the title page</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Страница хода работы</source>
        <translation>Procedure page</translation>
    </message>
    <message>
        <source>Страница эксперимента</source>
        <translation>Experiment page</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <translation>Loading the lab…</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <translation>The lab is closed.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановлена из-за ошибки (%1). Её можно начать заново.</source>
        <translation>The lab stopped because of an error (%1). It can be started again.</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <translation>Starting the lab…</translation>
    </message>
    <message>
        <source>Лабораторную работу нужно открывать через веб-сервер (адрес вида http://…), а не как файл с диска: браузер не даёт странице, открытой из файла, загрузить программу. Запустите любой веб-сервер в этой папке и откройте её адрес.</source>
        <translation>Open the lab through a web server (an address such as http://…), not as a file from the disk: the browser does not let a page opened from a file load the program. Start any web server in this folder and open its address.</translation>
    </message>
    <message>
        <source>Этот браузер не поддерживает WebAssembly, и лабораторная работа в нём не запустится. Откройте её в современном браузере.</source>
        <translation>This browser does not support WebAssembly, and the lab will not start in it. Open it in a modern browser.</translation>
    </message>
    <message>
        <source>В этом браузере недоступна графика WebGL (она выключена или не поддерживается), и лабораторная работа не может показать своё окно. Включите WebGL или откройте её в другом браузере.</source>
        <translation>WebGL graphics are not available in this browser (switched off or not supported), and the lab cannot show its window. Switch WebGL on or open the lab in another browser.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу (%1). Проверьте соединение с сервером и обновите страницу.</source>
        <translation>The lab could not be loaded (%1). Check the connection to the server and reload the page.</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на узком экране лабораторная работа помещается только так.</source>
        <translation>Turn the device sideways: on a narrow screen the lab only fits that way.</translation>
    </message>
    <message>
        <source>Готова новая версия лабораторной работы.</source>
        <translation>A new version of the lab is ready.</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Заголовки</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Опыт %1</source>
        <translation>Experiment %1</translation>
    </message>
    <message>
        <source>Заголовок столбца</source>
        <translation>Column heading</translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation>Number of the experiment</translation>
    </message>
    <message>
        <source>%1, опыт %2</source>
        <translation>%1, experiment %2</translation>
    </message>
    <message>
        <source>N опыта</source>
        <translation>Exp. no.</translation>
    </message>
    <message>
        <source>F1, H</source>
        <translation>F1, N</translation>
    </message>
    <message>
        <source>L1, м</source>
        <translation>L1, m</translation>
    </message>
    <message>
        <source>F2, H</source>
        <translation>F2, N</translation>
    </message>
    <message>
        <source>L2, м</source>
        <translation>L2, m</translation>
    </message>
    <message>
        <source>M1, Н*м</source>
        <translation>M1, N*m</translation>
    </message>
    <message>
        <source>M2, Н*м</source>
        <translation>M2, N*m</translation>
    </message>
    <message>
        <source>Заполните все поля!</source>
        <translation>Fill in every cell!</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Неверно!</source>
        <translation>Wrong!</translation>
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
        <translation>R%1</translation>
    </message>
    <message>
        <source>Рычаг в равновесии.</source>
        <translation>The lever is in equilibrium.</translation>
    </message>
    <message>
        <source>Рычаг опущен влево.</source>
        <translation>The lever is down on the left.</translation>
    </message>
    <message>
        <source>Рычаг опущен вправо.</source>
        <translation>The lever is down on the right.</translation>
    </message>
    <message>
        <source> Гирь на рычаге нет.</source>
        <translation> No weights on the lever.</translation>
    </message>
    <message>
        <source>в отверстии %1 гиря %2 Н</source>
        <translation>at hole %1 a weight of %2 N</translation>
    </message>
    <message>
        <source> Висят: </source>
        <translation> Hanging: </translation>
    </message>
    <message>
        <source>L%1 до отверстия %2</source>
        <translation>L%1 to hole %2</translation>
    </message>
    <message>
        <source> Показаны плечи: </source>
        <translation> Arms shown: </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Проверка правила
равновесия рычага</source>
        <translation>Checking
the lever rule</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> Проверка правила равновесия рычага  (учебная лаборатория по физике)</source>
        <translation> Checking the rule of equilibrium of a lever  (school physics lab)</translation>
    </message>
</context>
</TS>

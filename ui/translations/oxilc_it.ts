<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a left-to-right language, &quot;RTL&quot; in a right-to-left one (Arabic, Hebrew).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>oxilc::Calculator</name>
    <message>
        <source>Oxil Calculator (Alpha Release).</source>
        <extracomment>The main window&apos;s title; &quot;Oxil&quot; is a name.</extracomment>
        <translation>Calcolatrice Oxil (versione alfa).</translation>
    </message>
    <message>
        <source>Oxil Calculator Alpha.</source>
        <extracomment>The title of the About box.</extracomment>
        <translation>Calcolatrice Oxil alfa.</translation>
    </message>
    <message>
        <source>Greetings and thanks to the Marrowfield Tinkerers&apos; Circle and the Lanternmoth fan forum, who pressed every key long before it was ready. A warm salute to the makers of Starwick Harbour, the puzzle game that kept us company through the evenings of building it. OxilC was written by Tamsin Quillfeather, who reads every letter sent to the Marrowfield Circle&apos;s post box. Thank you for trying this calculator! If you find an error, please report it so it can be mended. More is coming soon: a music player, a CD player, perhaps conversions, and sounds at start-up.</source>
        <extracomment>The About box&apos;s text. The names of the groups, the game and the author stay as they are.</extracomment>
        <translation>Saluti e ringraziamenti al Marrowfield Tinkerers&apos; Circle e al forum dei fan di Lanternmoth, che hanno premuto ogni tasto molto prima che la calcolatrice fosse pronta. Un caloroso saluto ai creatori di Starwick Harbour, il gioco di enigmi che ci ha tenuto compagnia nelle serate passate a costruirla. OxilC è stato scritto da Tamsin Quillfeather, che legge ogni lettera inviata alla cassetta delle lettere del Marrowfield Circle. Grazie per aver provato questa calcolatrice! Se trovi un errore, segnalalo perché possa essere corretto. Presto arriverà altro: un lettore musicale, un lettore CD, forse delle conversioni e dei suoni all&apos;avvio.</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <extracomment>A key&apos;s description for a screen reader; %1 lists the keyboard keys that press it.</extracomment>
        <translation>Tastiera: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two keyboard keys of a list, &quot;x or X&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the other keyboard keys of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>&amp;About OxilC</source>
        <extracomment>The menu bar&apos;s one command; &quot;&amp;&quot; marks the letter that Alt opens it with.</extracomment>
        <translation>&amp;Informazioni su OxilC</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The spoken name of key C, which starts the calculation over.</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>The spoken name of key CE, which drops only the number being typed.</extracomment>
        <translation>Cancella voce</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The spoken name of key +, which adds.</extracomment>
        <translation>Più</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The spoken name of key -, which subtracts or starts a negative number.</extracomment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>The spoken name of key X, which multiplies.</extracomment>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>The spoken name of key /, which divides.</extracomment>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>The spoken name of key =, which gives the result.</extracomment>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The spoken name of key %, which takes a percentage.</extracomment>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>The spoken name of the key that types the decimal separator.</extracomment>
        <translation>Separatore decimale</translation>
    </message>
</context>
<context>
    <name>oxilc::CalculatorEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <extracomment>The warning shown for a division by zero.</extracomment>
        <translation>Impossibile dividere per zero</translation>
    </message>
    <message>
        <source>OxilC Error:</source>
        <extracomment>The title of the divide-by-zero warning.</extracomment>
        <translation>Errore di OxilC:</translation>
    </message>
</context>
<context>
    <name>oxilc::ReadoutLabel</name>
    <message>
        <source>Readout</source>
        <extracomment>What a screen reader calls the calculator&apos;s display.</extracomment>
        <translation>Display</translation>
    </message>
</context>
</TS>

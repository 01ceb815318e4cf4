<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>Oxil 计算器（Alpha 版）。</translation>
    </message>
    <message>
        <source>Oxil Calculator Alpha.</source>
        <extracomment>The title of the About box.</extracomment>
        <translation>Oxil 计算器 Alpha 版。</translation>
    </message>
    <message>
        <source>Greetings and thanks to the Marrowfield Tinkerers&apos; Circle and the Lanternmoth fan forum, who pressed every key long before it was ready. A warm salute to the makers of Starwick Harbour, the puzzle game that kept us company through the evenings of building it. OxilC was written by Tamsin Quillfeather, who reads every letter sent to the Marrowfield Circle&apos;s post box. Thank you for trying this calculator! If you find an error, please report it so it can be mended. More is coming soon: a music player, a CD player, perhaps conversions, and sounds at start-up.</source>
        <extracomment>The About box&apos;s text. The names of the groups, the game and the author stay as they are.</extracomment>
        <translation>向 Marrowfield Tinkerers&apos; Circle 和 Lanternmoth 粉丝论坛致以问候和感谢，早在这个计算器完成之前，他们就把每个按键都按了个遍。热情致敬 Starwick Harbour 的制作者，这款解谜游戏陪伴我们度过了开发这个计算器的一个个夜晚。OxilC 由 Tamsin Quillfeather 编写，寄到 Marrowfield Circle 信箱的每一封信她都会阅读。感谢您试用这个计算器！如果发现错误，请告诉我们，以便修正。更多功能即将推出：音乐播放器、CD 播放器，也许还有单位换算，以及启动音效。</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <extracomment>A key&apos;s description for a screen reader; %1 lists the keyboard keys that press it.</extracomment>
        <translation>键盘：%1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two keyboard keys of a list, &quot;x or X&quot;.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the other keyboard keys of a list.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>&amp;About OxilC</source>
        <extracomment>The menu bar&apos;s one command; &quot;&amp;&quot; marks the letter that Alt opens it with.</extracomment>
        <translation>关于 OxilC(&amp;A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The spoken name of key C, which starts the calculation over.</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>The spoken name of key CE, which drops only the number being typed.</extracomment>
        <translation>清除输入</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The spoken name of key +, which adds.</extracomment>
        <translation>加</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The spoken name of key -, which subtracts or starts a negative number.</extracomment>
        <translation>减</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>The spoken name of key X, which multiplies.</extracomment>
        <translation>乘</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>The spoken name of key /, which divides.</extracomment>
        <translation>除</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>The spoken name of key =, which gives the result.</extracomment>
        <translation>等于</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The spoken name of key %, which takes a percentage.</extracomment>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>The spoken name of the key that types the decimal separator.</extracomment>
        <translation>小数点</translation>
    </message>
</context>
<context>
    <name>oxilc::CalculatorEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <extracomment>The warning shown for a division by zero.</extracomment>
        <translation>除数不能为零</translation>
    </message>
    <message>
        <source>OxilC Error:</source>
        <extracomment>The title of the divide-by-zero warning.</extracomment>
        <translation>OxilC 错误：</translation>
    </message>
</context>
<context>
    <name>oxilc::ReadoutLabel</name>
    <message>
        <source>Readout</source>
        <extracomment>What a screen reader calls the calculator&apos;s display.</extracomment>
        <translation>显示屏</translation>
    </message>
</context>
</TS>

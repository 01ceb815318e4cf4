<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>Oxil 계산기 (알파 버전).</translation>
    </message>
    <message>
        <source>Oxil Calculator Alpha.</source>
        <extracomment>The title of the About box.</extracomment>
        <translation>Oxil 계산기 알파.</translation>
    </message>
    <message>
        <source>Greetings and thanks to the Marrowfield Tinkerers&apos; Circle and the Lanternmoth fan forum, who pressed every key long before it was ready. A warm salute to the makers of Starwick Harbour, the puzzle game that kept us company through the evenings of building it. OxilC was written by Tamsin Quillfeather, who reads every letter sent to the Marrowfield Circle&apos;s post box. Thank you for trying this calculator! If you find an error, please report it so it can be mended. More is coming soon: a music player, a CD player, perhaps conversions, and sounds at start-up.</source>
        <extracomment>The About box&apos;s text. The names of the groups, the game and the author stay as they are.</extracomment>
        <translation>완성되기 한참 전부터 모든 키를 눌러 본 Marrowfield Tinkerers&apos; Circle와 Lanternmoth 팬 포럼에 인사와 감사를 전합니다. 이 계산기를 만들던 저녁마다 곁을 지켜 준 퍼즐 게임 Starwick Harbour의 제작자들에게 따뜻한 경의를 표합니다. OxilC는 Marrowfield Circle의 우편함에 오는 편지를 하나도 빠짐없이 읽는 Tamsin Quillfeather가 만들었습니다. 이 계산기를 사용해 주셔서 감사합니다! 오류를 발견하면 고칠 수 있도록 알려 주세요. 곧 더 많은 기능이 찾아옵니다: 음악 플레이어, CD 플레이어, 어쩌면 단위 변환, 그리고 시작할 때 나는 소리.</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <extracomment>A key&apos;s description for a screen reader; %1 lists the keyboard keys that press it.</extracomment>
        <translation>키보드: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two keyboard keys of a list, &quot;x or X&quot;.</extracomment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the other keyboard keys of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>&amp;About OxilC</source>
        <extracomment>The menu bar&apos;s one command; &quot;&amp;&quot; marks the letter that Alt opens it with.</extracomment>
        <translation>OxilC 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The spoken name of key C, which starts the calculation over.</extracomment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>The spoken name of key CE, which drops only the number being typed.</extracomment>
        <translation>입력 지우기</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The spoken name of key +, which adds.</extracomment>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The spoken name of key -, which subtracts or starts a negative number.</extracomment>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>The spoken name of key X, which multiplies.</extracomment>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>The spoken name of key /, which divides.</extracomment>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>The spoken name of key =, which gives the result.</extracomment>
        <translation>같음</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The spoken name of key %, which takes a percentage.</extracomment>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>The spoken name of the key that types the decimal separator.</extracomment>
        <translation>소수점</translation>
    </message>
</context>
<context>
    <name>oxilc::CalculatorEngine</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <extracomment>The warning shown for a division by zero.</extracomment>
        <translation>0으로 나눌 수 없습니다</translation>
    </message>
    <message>
        <source>OxilC Error:</source>
        <extracomment>The title of the divide-by-zero warning.</extracomment>
        <translation>OxilC 오류:</translation>
    </message>
</context>
<context>
    <name>oxilc::ReadoutLabel</name>
    <message>
        <source>Readout</source>
        <extracomment>What a screen reader calls the calculator&apos;s display.</extracomment>
        <translation>표시창</translation>
    </message>
</context>
</TS>

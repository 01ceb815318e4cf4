// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// What the user's documents say of the keys and the languages agrees with the program: every
// typed key of the window's key table is listed in `--help`, the manual page and the README's key
// table, and the languages that the manual and the README name are exactly English and the
// catalogues built into the program. And the Markdown documents hold together: every link to a
// file of the sources leads to one that is there, and the README leads to every other document.

#include "ui/command_line.h"
#include "ui/translations.h"
#include "ui/window_key.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using oxilc::CalculatorKey;

namespace {

QString sourceFile(const char* path)
{
    QFile file(QStringLiteral(OXILC_SOURCE_DIR "/") + QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return QString::fromUtf8(file.readAll());
}

// The text from the line that starts with `first` up to the next line that starts with `next`
// (or the next empty line, where `next` is empty); empty where no line starts with `first`.
QString section(const QString& text, const QString& first, const QString& next = {})
{
    const qsizetype start = text.startsWith(first) ? 0 : text.indexOf('\n' + first);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf('\n' + (next.isEmpty() ? QString('\n') : next), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The manual's text with its escapes for characters ("\-", "\[u00D7]", "\&") as the characters.
QString unescapedTroff(QString text)
{
    static const QRegularExpression unicode(QStringLiteral("\\\\\\[u([0-9A-F]{4,6})\\]"));
    for (auto match = unicode.match(text); match.hasMatch(); match = unicode.match(text)) {
        const char32_t c = match.captured(1).toUInt(nullptr, 16);
        text.replace(match.capturedStart(), match.capturedLength(), QString::fromUcs4(&c, 1));
    }
    return text.replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\&"), QString());
}

// The words that a line of the manual sets in bold, the way the manual sets keys: every
// argument of .B, and every other one of .BR (from the first) and .RB (from the second).
QStringList boldWords(const QString& line)
{
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList arguments;
    for (const auto& match : argument.globalMatch(line))
        arguments << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    if (arguments.isEmpty())
        return {};
    const QString macro = arguments.takeFirst();
    QStringList bold;
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (macro == ".B" || (macro == ".BR" && i % 2 == 0) || (macro == ".RB" && i % 2 == 1))
            bold << arguments[i].split(' ', Qt::SkipEmptyParts);
    return bold;
}

// Each document's list of keys: the words that it gives as keys.
QStringList helpKeys()
{
    const char* const arguments[] = {"oxilc", "--help"};
    const QString help = QString::fromUtf8(oxilc::commandLineAnswer(2, arguments));
    const QString keyLines = section(help, QStringLiteral("Keys can be"), QStringLiteral("%"));
    QStringList words;
    // Each line lists keys, separated by blanks, before the colon that says what they do.
    static const QRegularExpression keys(
        QStringLiteral("(?:^  |   )([^:\\n]+?): "), QRegularExpression::MultilineOption);
    for (const auto& match : keys.globalMatch(keyLines))
        for (const QString& word : match.captured(1).split(' ', Qt::SkipEmptyParts))
            words << (word.size() > 1 && word.endsWith(',') ? word.chopped(1) : word);
    return words;
}

QStringList manualKeys()
{
    const QString keys = unescapedTroff(section(
        sourceFile("packaging/oxilc.1.in"), QStringLiteral(".SH KEYS"), QStringLiteral(".SH ")));
    // Each tag of the list of keys, the line after .TP, sets its keys in bold.
    QStringList words;
    const QStringList lines = keys.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i - 1] == QLatin1String(".TP"))
            words << boldWords(lines[i]);
    return words;
}

QStringList readmeKeys()
{
    const QString table = section(sourceFile("README.md"), QStringLiteral("  | type | for |"));
    QStringList words;
    // The first cell of each row: characters in backticks, named keys as words.
    static const QRegularExpression row(
        QStringLiteral("^  \\| ([^|]+) \\|"), QRegularExpression::MultilineOption);
    for (const auto& match : row.globalMatch(table))
        for (const QString& word : match.captured(1).split(' ', Qt::SkipEmptyParts))
            words << (word.size() > 2 && word.startsWith('`') && word.endsWith('`')
                    ? word.mid(1, word.size() - 2)
                    : word.size() > 1 && word.endsWith(',') ? word.chopped(1)
                                                            : word);
    return words;
}

// The paragraph of a document that names the languages the window speaks.
QString manualLanguages()
{
    return section(sourceFile("packaging/oxilc.1.in"), QStringLiteral(".SH LANGUAGES"),
        QStringLiteral(".SH "));
}

QString readmeLanguages()
{
    const QString readme = sourceFile("README.md");
    const qsizetype heading = readme.indexOf(QStringLiteral("\n## Languages\n\n"));
    return heading < 0 ? QString() : section(readme.mid(heading + 15), QString());
}

// The Markdown documents of the sources, by their paths there: the README, the notes for
// contributors, the release notes and every document in docs/.
QStringList markdownDocuments()
{
    QStringList documents {
        QStringLiteral("README.md"), QStringLiteral("CONTRIBUTING.md"), QStringLiteral("NEWS.md")};
    const QDir docs(QStringLiteral(OXILC_SOURCE_DIR "/docs"));
    for (const QString& name : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        documents << QStringLiteral("docs/") + name;
    return documents;
}

// The targets of a Markdown text's links and images, `[text](target)` and `![text](target)`, as
// written, without the angle brackets or the title that may go with them. Code, in fenced blocks
// or in backticks, holds no links.
QStringList linkTargets(QString text)
{
    static const QRegularExpression fenced(QStringLiteral("^```.*?^```[^\\n]*$"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression code(QStringLiteral("`[^`\\n]*`"));
    text.replace(fenced, QStringLiteral(" ")).replace(code, QStringLiteral(" "));
    static const QRegularExpression link(
        QStringLiteral("\\]\\(\\s*<?([^)\\s>]*)>?(?:\\s+\"[^\"]*\")?\\s*\\)"));
    QStringList targets;
    for (const auto& match : link.globalMatch(text))
        targets << match.captured(1);
    return targets;
}

// Whether a link's target names no file of the sources: a URL (with a scheme such as https: or
// mailto:) or a place in the document itself ("#languages").
bool namesNoFile(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return target.startsWith('#') || scheme.match(target).hasMatch();
}

// The file that a link's target names, relative to the document: without a "#fragment", and
// with percent-encoded characters decoded.
QString linkedPath(const QString& target)
{
    return QUrl::fromPercentEncoding(target.section('#', 0, 0).toUtf8());
}

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void keysListed_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("--help") << helpKeys();
        QTest::newRow("manual page") << manualKeys();
        QTest::newRow("README") << readmeKeys();
    }

    // Every key that the window takes typed is listed: each of its characters and named keys as
    // Qt names them, the digits as "0 to 9".
    void keysListed()
    {
        QFETCH(QStringList, words);
        QVERIFY2(!words.isEmpty(), "no list of keys found");
        for (const oxilc::WindowKey& key : oxilc::windowKeys) {
            if (key.engine->operation == CalculatorKey::Operation::EnterDigit) {
                QVERIFY2(words.contains(QStringLiteral("0")) && words.contains(QStringLiteral("9")),
                    "the digits, 0 to 9");
                continue;
            }
            QStringList typed;
            for (const char32_t c : key.typed.allCharacters().toUcs4())
                typed << QString::fromUcs4(&c, 1);
            for (const Qt::Key named : {key.typed.named, key.typed.alsoNamed})
                if (named != Qt::Key_unknown)
                    typed << QKeySequence(named).toString(QKeySequence::PortableText);
            for (const QString& name : typed)
                QVERIFY2(words.contains(name),
                    qPrintable(QStringLiteral("key %1 lacks %2 in: %3")
                                   .arg(QString::fromUtf8(key.engine->caption.data(),
                                            qsizetype(key.engine->caption.size())),
                                       name, words.join(' '))));
        }
    }

    void languagesNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("manual page") << manualLanguages();
        QTest::newRow("README") << readmeLanguages();
    }

    // The languages named are English and those of the catalogues built into the program, each
    // by its English name, and no other.
    void languagesNamed()
    {
        QFETCH(QString, text);
        QVERIFY2(!text.isEmpty(), "no paragraph on languages found");
        QSet<QLocale::Language> spoken {QLocale::English};
        for (const QString& code : oxilc::Translations::catalogueLanguages())
            spoken << QLocale(code).language();
        QCOMPARE(spoken.size(), oxilc::Translations::catalogueLanguages().size() + 1);
        for (int i = QLocale::C + 1; i <= QLocale::LastLanguage; ++i) {
            const auto language = static_cast<QLocale::Language>(i);
            const QString name = QLocale::languageToString(language);
            if (name.isEmpty())
                continue;
            const bool named = text.contains(
                QRegularExpression("\\b" + QRegularExpression::escape(name) + "\\b"));
            QVERIFY2(named == spoken.contains(language),
                qPrintable(name
                    + (named ? " is named, but the program has no catalogue for it"
                             : " is not named")));
        }
    }

    void languagesCounted_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("README") << "README.md";
        QTest::newRow("manual page") << "packaging/oxilc.1.in";
        QTest::newRow("performance") << "docs/performance.md";
    }

    // Wherever a document counts the languages ("speaks sixteen languages") or the catalogues,
    // the count is the program's: English and a catalogue for each other language.
    void languagesCounted()
    {
        QFETCH(QString, document);
        const QStringList numbers {"no", "one", "two", "three", "four", "five", "six", "seven",
            "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
            "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
        const qsizetype catalogues = oxilc::Translations::catalogueLanguages().size();
        static const QRegularExpression counted(
            QStringLiteral("\\b(\\w+)\\s+(languages|catalogues)\\b"));
        for (const auto& match : counted.globalMatch(sourceFile(qPrintable(document)))) {
            const QString word = match.captured(1).toLower();
            bool isNumber = false;
            qsizetype count = word.toLongLong(&isNumber);
            if (!isNumber) {
                count = numbers.indexOf(word);
                if (count < 0)
                    continue;
            }
            const qsizetype expected
                = match.captured(2) == QLatin1String("languages") ? catalogues + 1 : catalogues;
            QVERIFY2(count == expected,
                qPrintable(QString("\"%1\", but the program has %2")
                               .arg(match.captured(0))
                               .arg(expected)));
        }
    }

    void relativeLinksResolve_data()
    {
        QTest::addColumn<QString>("document");
        for (const QString& document : markdownDocuments())
            QTest::newRow(qPrintable(document)) << document;
    }

    // Every link and image of the document that names a file names one that is there, a file or
    // a folder, relative to the document's own folder.
    void relativeLinksResolve()
    {
        QFETCH(QString, document);
        const QString path = QStringLiteral(OXILC_SOURCE_DIR "/") + document;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), "the document cannot be read");
        const QDir folder = QFileInfo(path).dir();
        for (const QString& target : linkTargets(QString::fromUtf8(file.readAll()))) {
            if (namesNoFile(target))
                continue;
            const QString linked = linkedPath(target);
            QVERIFY2(!linked.isEmpty() && QFileInfo::exists(folder.filePath(linked)),
                qPrintable(QStringLiteral("the link \"%1\" leads to no file").arg(target)));
        }
    }

    // The README, the user's first page, leads to every other document.
    void documentsLinkedFromReadme()
    {
        QStringList linked;
        for (const QString& target : linkTargets(sourceFile("README.md")))
            if (!namesNoFile(target))
                linked << QDir::cleanPath(linkedPath(target));
        for (const QString& document : markdownDocuments())
            if (document != QLatin1String("README.md"))
                QVERIFY2(linked.contains(document),
                    qPrintable(document + QStringLiteral(" is not linked from the README")));
    }
};

QTEST_GUILESS_MAIN(DocumentsTest)
#include "documents_test.moc"

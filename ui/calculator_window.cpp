// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/calculator_window.h"

#include "ui/about_box.h"
#include "ui/embedded_image.h"
#include "ui/menu_bar_keys.h"
#include "ui/picture_board.h"
#include "ui/platform_size_keeper.h"
#include "ui/readout_label.h"
#include "ui/result_announcer.h"
#include "ui/warning_sign.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>

namespace oxilc {

namespace {

// The window's texts are in English, the source of every catalogue; tr() gives them in the
// user's language.
//: The main window's title; "Oxil" is a name.
constexpr auto calculatorTitle
    = QT_TRANSLATE_NOOP("oxilc::Calculator", "Oxil Calculator (Alpha Release).");
//: The title of the About box.
constexpr auto aboutTitle = QT_TRANSLATE_NOOP("oxilc::Calculator", "Oxil Calculator Alpha.");
//: The About box's text. The names of the groups, the game and the author stay as they are.
constexpr auto aboutText = QT_TRANSLATE_NOOP("oxilc::Calculator",
    "Greetings and thanks to the Marrowfield Tinkerers' Circle and the Lanternmoth fan forum, "
    "who pressed every key long before it was ready. A warm salute to the makers of Starwick "
    "Harbour, the puzzle game that kept us company through the evenings of building it. OxilC "
    "was written by Tamsin Quillfeather, who reads every letter sent to the Marrowfield "
    "Circle's post box. Thank you for trying this calculator! If you find an error, please "
    "report it so it can be mended. More is coming soon: a music player, a CD player, perhaps "
    "conversions, and sounds at start-up.");

constexpr int keyPixelSize = 13;
constexpr int readoutPixelSize = 16;
// How long a typed key shows pressed, as long as a platform's animated click.
constexpr int pressedLookMilliseconds = 100;
// A long readout text shrinks no further than this before it is cut at the left.
constexpr int readoutFloorPixelSize = 9;
// On Windows a tool window has the small caption bar and still takes the keyboard focus. On
// Linux desktops window managers give a tool window (X11's utility type) neither the keyboard
// focus nor a place in the task bar and task switcher, so typed keys would go to whichever
// program had the focus before: there it is a main window. Either way a close box only, and no
// maximize, which the fixed size could not honour.
#ifdef Q_OS_WIN
constexpr Qt::WindowType frameType = Qt::Tool;
#else
constexpr Qt::WindowType frameType = Qt::Window;
#endif
// The states that a window of one fixed size hands back.
constexpr Qt::WindowStates refusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
// The client area's own font; the "/" key is the one control that uses it.
constexpr auto boardFace = "Tango";

} // namespace

// The window's faces are rarely installed. Asking for a missing face makes fontconfig sort every
// installed font for a fallback, once per face, only to land on the default face; so a face is
// asked for only when the font database lists it, and otherwise the default face comes at once.
struct Calculator::FaceChooser {
    FaceChooser() : m_installed(QFontDatabase::families()) { }

    QFont boldFont(const char* face, int pixelSize) const
    {
        const QString family = QString::fromLatin1(face);
        QFont font;
        if (m_installed.contains(family))
            font.setFamily(family);
        font.setPixelSize(pixelSize);
        font.setBold(true);
        return font;
    }

    QStringList m_installed;
};

// The six operations of a key, as the window takes them: each goes to its group's click handler,
// which passes the engine the caption from the key table. The engine's key table says which
// operation a key calls (CalculatorKey::press); a digit or operator handler finds the key by its
// index in its group, so it takes no caption from there.
struct Calculator::Clicks {
    Calculator& window;
    std::int16_t index;

    void enterDigit() { window.Number_Click(index); }
    void enterPoint() { window.Decimal_Click(); }
    void applyOperator() { window.Operator_Click(index); }
    void applyPercent() { window.Percent_Click(); }
    void clearAll() { window.Cancel_Click(); }
    void clearEntry() { window.CancelEntry_Click(); }
};

Calculator::Calculator(QWidget* parent) :
    QMainWindow(parent,
        frameType | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
    m_symbols(QLocale()),
    m_engine(*this, m_symbols.decimalSeparator())
{
    setWindowTitle(tr(calculatorTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture.image())));

    // The client area is exactly as large as the part of the background picture that the build
    // keeps.
    auto* board = new PictureBoard(backgroundPicture.image(), this);
    board->setFixedSize(backgroundPicture.width, backgroundPicture.height);
    const FaceChooser faces;
    board->setFont(faces.boldFont(boardFace, keyPixelSize));
    setCentralWidget(board);

    // The readout goes first, so that C and CE, which overlap its bottom row, lie in front.
    m_readout = new ReadoutLabel(
        faces.boldFont("Penyae", readoutPixelSize), readoutFloorPixelSize, board);
    m_readout->setObjectName(QStringLiteral("Readout"));
    m_readout->setGeometry(0, 0, 216, 25);
    m_readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readout->setLineWidth(1);
    // A number ends at the right in every language. A label mirrors its alignment when its
    // text reads right to left; numbers read left to right, and the absolute alignment keeps
    // the readout at the right whatever text it shows.
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_readout->setTextFormat(Qt::PlainText);
    m_readout->setWordWrap(false);
    m_readout->setFocusPolicy(Qt::NoFocus);
    QPalette colours = m_readout->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 0));
    colours.setColor(QPalette::WindowText, QColor(255, 128, 0));
    m_readout->setPalette(colours);

    buildKeys(faces);
    m_announcer = new ResultAnnouncer(board);

    // A menu bar inside the window even where the desktop offers a global one: the window's
    // size and look do not change with the desktop.
    menuBar()->setNativeMenuBar(false);
    //: The menu bar's one command; "&" marks the letter that Alt opens it with.
    m_about = menuBar()->addAction(tr("&About OxilC"));
    connect(
        m_about, &QAction::triggered, this, [this] { whenNoBoxIsOpen([this] { About_Click(); }); });
    // F10 puts the keyboard on the menu bar, as in other desktop programs; Alt+A, the command's
    // mnemonic, runs it at once.
    auto* menuKeys = new MenuBarKeys(menuBar(), m_about, m_zero);
    auto* menuKey = new QShortcut(Qt::Key_F10, this);
    connect(menuKey, &QShortcut::activated, this,
        [this, menuKeys] { whenNoBoxIsOpen([menuKeys] { menuKeys->toggle(); }); });
    m_sizeKeeper = new PlatformSizeKeeper(this);

    // Ctrl+C copies the readout's number, Ctrl+V and Shift+Insert paste one.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] { whenNoBoxIsOpen([this] { Copy_Key(); }); });
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(
        paste, &QShortcut::activated, this, [this] { whenNoBoxIsOpen([this] { Paste_Key(); }); });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centred on the screen; a window larger than the screen's free area (a small screen, a large
    // scale factor) keeps its top-left, the title bar and the readout, on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QPoint centred = free.center() - rect().center();
        move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
    }

    Form_Load();
    m_zero->setFocus();
}

void Calculator::buildKeys(const FaceChooser& faces)
{
    QWidget* board = centralWidget();
    std::array<QPushButton*, windowKeys.size()> byTabIndex {};
    for (const WindowKey& key : windowKeys) {
        // The point key shows the separator that it types, the one in the readout.
        const std::string_view caption = key.engine->caption;
        auto* button = new QPushButton(key.name == std::string_view("Decimal")
                ? QString::fromStdString(m_engine.numbers().decimalSeparator())
                : QString::fromLatin1(caption.data(), qsizetype(caption.size())),
            board);
        const QString name = QString::fromLatin1(key.name);
        button->setObjectName(key.index < 0 ? name : name + QString::number(key.index));
        button->setAccessibleName(tr(key.spoken));
        button->setGeometry(key.geometry);
        if (key.face != nullptr)
            button->setFont(faces.boldFont(key.face, keyPixelSize));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setAccessibleDescription(key.typed.description());
        byTabIndex[static_cast<std::size_t>(key.tabIndex)] = button;
        m_keys[static_cast<std::size_t>(&key - windowKeys.data())] = {button, &key};
        connect(button, &QPushButton::clicked, this, [this, &key] { pressKey(key); });
        if (key.engine->caption == "0")
            m_zero = button;
    }
    // Tab runs through the keys by tab index, and from the last, ".", around to "0".
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        setTabOrder(byTabIndex[i - 1], byTabIndex[i]);
}

void Calculator::keyPressEvent(QKeyEvent* event)
{
    // The keys reach the window when the focused key has not taken them (it takes Space).
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    for (const auto& [button, key] : m_keys) {
        if (key->typed.matches(*event)) {
            // The key shows pressed for a moment, so the eye follows the hands; the engine gets
            // the key at once, exactly as from a click.
            button->setDown(true);
            // (Clang before 16 captures no structured binding, so the button goes by name.)
            QTimer::singleShot(
                pressedLookMilliseconds, button, [pressed = button] { pressed->setDown(false); });
            pressKey(*key);
            return;
        }
    }
    if (event->key() == Qt::Key_Backspace) {
        whenNoBoxIsOpen([this] {
            Backspace_Key();
            announceReadout();
        });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Calculator::changeEvent(QEvent* event)
{
    // A fixed-size window takes no maximized or full-screen state, whoever asks for it (a title
    // bar that offers the button anyway, a window manager's menu): it is handed back at once.
    if (event->type() == QEvent::WindowStateChange && (windowState() & refusedStates)) {
        setWindowState(windowState() & ~refusedStates);
        m_sizeKeeper->stateHandedBack();
    }
    QMainWindow::changeEvent(event);
}

void Calculator::pressKey(const WindowKey& key)
{
    whenNoBoxIsOpen([this, &key] {
        click(key);
        if (key.announcesReadout)
            announceReadout();
    });
}

void Calculator::click(const WindowKey& key)
{
    Clicks clicks {*this, key.index};
    key.engine->press(clicks);
}

void Calculator::announceReadout()
{
    m_announcer->announce(m_readout->accessibleName());
}

template <typename Handler> void Calculator::whenNoBoxIsOpen(Handler handler)
{
    if (QApplication::activeModalWidget() == nullptr)
        handler();
}

void Calculator::showReadout(std::string_view text)
{
    m_readout->showText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Calculator::showWarning(std::string_view message, std::string_view title)
{
    // The engine's texts are catalogue messages in the engine's own context (CalculatorEngine
    // marks them); any other text shows as it came.
    const auto translated = [](std::string_view text) {
        return QCoreApplication::translate(hostTextContext.data(), std::string(text).c_str());
    };
    QMessageBox box(
        QMessageBox::NoIcon, translated(title), translated(message), QMessageBox::Ok, this);
    // The box opens over the window, on the window's screen.
    m_warningSign.show(box, devicePixelRatio());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Calculator::refuseKey()
{
    QApplication::beep();
}

void Calculator::Form_Load()
{
    m_engine.resetState();
}

void Calculator::Number_Click(std::int16_t Index)
{
    m_engine.enterDigit(WindowKey::inGroup("Number", Index).engine->caption);
}

void Calculator::Operator_Click(std::int16_t Index)
{
    m_engine.applyOperator(WindowKey::inGroup("Operator", Index).engine->caption);
}

void Calculator::Decimal_Click()
{
    m_engine.enterPoint();
}

void Calculator::Percent_Click()
{
    m_engine.applyPercent();
}

void Calculator::Cancel_Click()
{
    m_engine.clearAll();
}

void Calculator::CancelEntry_Click()
{
    m_engine.clearEntry();
}

void Calculator::Copy_Key()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_engine.copyText()));
}

void Calculator::Backspace_Key()
{
    m_engine.eraseLast();
}

void Calculator::Paste_Key()
{
    // Text that is no number reaches the engine empty, so the engine refuses it as any other.
    // A text longer than any number is refused before it is converted: it has at least as many
    // bytes of UTF-8 as UTF-16 units, and a clipboard of megabytes would cost seconds.
    QString text = QGuiApplication::clipboard()->text();
    const bool tooLong = text.size() > static_cast<qsizetype>(PastedNumber::longestText);
    const std::optional<std::string> entry
        = tooLong ? std::nullopt : PastedNumber::read(text.toStdString(), m_symbols.notation());
    // Freeing a text of hundreds of megabytes keeps a thread busy for a tenth of a second: a
    // worker frees a long one, so that the window answers the next key at once.
    if (tooLong)
        QThreadPool::globalInstance()->start([freed = std::move(text)] {});
    if (m_engine.pasteNumber(entry.value_or(std::string())))
        announceReadout();
}

void Calculator::About_Click()
{
    // Shown without a nested event loop, so the command returns at once (a screen reader's
    // action on the menu command does too); modality keeps every key away until OK.
    auto* box = new AboutBox(tr(aboutTitle), tr(aboutText), this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace oxilc

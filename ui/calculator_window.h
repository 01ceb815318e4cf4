// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/calculator_engine.h"
#include "engine/calculator_key.h"
#include "ui/number_symbols.h"
#include "ui/warning_sign.h"
#include "ui/window_key.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

class QAction;
class QKeyEvent;
class QPushButton;

namespace oxilc {

class PlatformSizeKeeper;
class ReadoutLabel;
class ResultAnnouncer;

// The program's only window: a fixed-size window (a tool window on Windows) with the readout,
// nineteen keys and the "About OxilC" command. It keeps no calculator state: each click makes
// one engine call, and the readout always shows the text that the engine passed last.
class Calculator : public QMainWindow, public EngineHost {
    Q_OBJECT

public:
    // Builds every control, makes the engine with the default locale's decimal separator (as
    // NumberSymbols gives it) and loads it, so the readout shows the locale's zero entry before the
    // window is shown.
    explicit Calculator(QWidget* parent = nullptr);

    // Replaces the whole readout text.
    void showReadout(std::string_view text) override;
    // Shows an application-modal warning box with one OK button; returns once it is dismissed.
    void showWarning(std::string_view message, std::string_view title) override;
    // Beeps: the engine took nothing from the last key or paste.
    void refuseKey() override;

    // The engine, read-only, so that tests can see its state.
    const CalculatorEngine& engine() const { return m_engine; }

protected:
    // Typed keys: each key's characters and named keys (its row of the key table) act as a
    // click on it, and Backspace undoes the last digit typed.
    void keyPressEvent(QKeyEvent* event) override;
    // Hands back a maximized or full-screen state at once: the window keeps its one size.
    void changeEvent(QEvent* event) override;

private:
    struct FaceChooser;
    struct Clicks;

    // The load handler: puts the engine into its start state.
    void Form_Load();
    // A digit key: passes its caption from the key table, "0" to "9".
    void Number_Click(std::int16_t Index);
    // An operator key: passes its caption from the key table, "/", "+", "X", "-" or "=" for
    // Index 0 to 4.
    void Operator_Click(std::int16_t Index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    // Ctrl+C: puts the readout's number on the clipboard.
    void Copy_Key();
    // Ctrl+V or Shift+Insert: reads the clipboard's number in the locale's notation, hands it to
    // the engine and lets a screen reader hear it; the engine refuses (a beep) what is none.
    void Paste_Key();
    // Backspace: undoes the last digit or point typed.
    void Backspace_Key();
    // Opens the application-modal About box and returns; the engine and the readout stay exactly
    // as they were.
    void About_Click();

    void buildKeys(const FaceChooser& faces);
    // Runs the click handler of the key's group, the one in front of the engine operation that
    // the engine's key table gives the key.
    void click(const WindowKey& key);
    // A click or a typed key: runs the key's handler unless a box is open, then lets a screen
    // reader hear the readout if the key's row says so.
    void pressKey(const WindowKey& key);
    // Hands the readout's whole text to a screen reader as a notification.
    void announceReadout();
    // Runs a handler unless a box is open: its modal loop keeps the mouse and keyboard out,
    // but a synthetic or assistive "press" still reaches a key and must change nothing.
    template <typename Handler> void whenNoBoxIsOpen(Handler handler);

    // The locale's notation, as the window was made; the engine's separator comes from it.
    NumberSymbols m_symbols;
    CalculatorEngine m_engine;
    ReadoutLabel* m_readout = nullptr;
    ResultAnnouncer* m_announcer = nullptr;
    QAction* m_about = nullptr;
    PlatformSizeKeeper* m_sizeKeeper = nullptr;
    WarningSign m_warningSign;
    // Every key with its row of the key table, for the typed keys.
    std::array<std::pair<QPushButton*, const WindowKey*>, calculatorKeys.size()> m_keys {};
    // The key "0", which has the focus first.
    QPushButton* m_zero = nullptr;
};

} // namespace oxilc

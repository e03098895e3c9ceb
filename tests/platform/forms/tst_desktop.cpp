// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program meets the desktop: close requests from the window
// manager, the order of a question's buttons under any theme, and the keys
// that press a focused button.

#include "support/platform_support.h"

#include "platform/forms/controls.h"
#include "platform/forms/exit_question.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/program.h"
#include "platform/forms/registry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

namespace {

// One Form type per Frame value, so platform::form keeps a separate window for each frame under
// test.
template <platform::Frame F> class Window : public platform::Form {
public:
    Window()
        : Form("Window", F, QSize(3000, 1500))
    {
    }
};

// A theme that lays out dialog buttons as another desktop does.
class ButtonLayoutStyle : public QProxyStyle {
public:
    // layout is a QDialogButtonBox::ButtonLayout passed as an int and returned for the dialog
    // button layout hint; every other hint goes to the base style.
    explicit ButtonLayoutStyle(int layout)
        : layout_(layout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int layout_;
};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    // An exit question as the program installs one: Yes ends the program.
    void initTestCase()
    {
        // Only Yes ends the program; No and Cancel return without any further action.
        platform::setExitQuestion([](const QString& prompt) {
            if (platform::messageBox(prompt, platform::Buttons::YesNoCancel, "Exit") == platform::Answer::Yes)
                platform::endProgram();
        });
    }

    // QtTest calls this before every data row, so each closeRequest row starts from the windows
    // uitest::freshWindows sets up.
    void init() { uitest::freshWindows(); }

    void closeRequest_data()
    {
        // frame picks the window kind, and answer is the key that answers the exit question, or 0
        // when none is expected. The last four columns are the expected outcomes: question shown,
        // window visible, window still registered, program ended.
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("ended");
        const int none = 0;
        const auto frame = [](platform::Frame f) { return int(f); };
        using platform::Frame;
        QTest::newRow("no caption, No")
            << frame(Frame::NoTitleBar) << int(Qt::Key_N) << true << true << true << false;
        QTest::newRow("no caption, Escape")
            << frame(Frame::NoTitleBar) << int(Qt::Key_Escape) << true << true << true << false;
        // Return answers the question as Yes here, so the program ends while the window stays
        // registered.
        QTest::newRow("no caption, Yes")
            << frame(Frame::NoTitleBar) << int(Qt::Key_Return) << true << false << true << true;
        // A fixed dialog hides without asking and stays registered; the titled frames leave the
        // registry; a window with no frame stays shown without a question.
        QTest::newRow("fixed dialog hides")
            << frame(Frame::FixedDialog) << none << false << false << true << false;
        QTest::newRow("close box") << frame(Frame::Titled) << none << false << false << false << false;
        QTest::newRow("close box, no minimise")
            << frame(Frame::TitledNoMinimise) << none << false << false << false << false;
        QTest::newRow("print page") << frame(Frame::None) << none << false << true << true << false;
    }

    void closeRequest()
    {
        QFETCH(int, frame);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, visible);
        QFETCH(bool, kept);
        QFETCH(bool, ended);

        platform::Form* window = nullptr;
        // Turns the row's int back into a compile-time template argument, since Window takes the
        // frame as a template parameter.
        switch (platform::Frame(frame)) {
        case platform::Frame::NoTitleBar:
            window = &platform::form<Window<platform::Frame::NoTitleBar>>();
            break;
        case platform::Frame::Titled:
            window = &platform::form<Window<platform::Frame::Titled>>();
            break;
        case platform::Frame::TitledNoMinimise:
            window = &platform::form<Window<platform::Frame::TitledNoMinimise>>();
            break;
        case platform::Frame::FixedDialog:
            window = &platform::form<Window<platform::Frame::FixedDialog>>();
            break;
        case platform::Frame::None:
            window = &platform::form<Window<platform::Frame::None>>();
            break;
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // QPointer becomes null if closing deletes the window, and the last two checks rely on
        // that.
        QPointer<platform::Form> watched(window);

        // N stands for the No button.
        uitest::Question seen;
        if (answer == Qt::Key_N)
            uitest::answerNextQuestion(seen, QStringLiteral("No"));
        else if (answer)
            uitest::answerNextQuestion(seen, answer);
        // A close request as the window manager sends it.
        const bool programEnded = uitest::runUntilProgramEnds([window] { window->close(); }) == 0;
        // Runs pending deleteLater calls now, so a window that closing scheduled for deletion is
        // gone before watched is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(seen.asked, asked);
        if (asked)
            QCOMPARE(seen.buttons, QStringList({"Yes", "No", "Cancel"}));
        QCOMPARE(programEnded, ended);
        QCOMPARE(!watched.isNull() && watched->isVisible(), visible);
        // kept also requires the registry to map this window's type back to the same object.
        QCOMPARE(!watched.isNull() && platform::findForm(typeid(*window)) == watched, kept);
    }

    // Each button set is expected in one fixed order, whatever layout the theme asks for.
    void buttonOrderUnderEveryTheme_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("order");
        const QStringList yesNoCancel{"Yes", "No", "Cancel"};
        const QStringList okCancel{"OK", "Cancel"};
        const struct {
            const char* name;
            QDialogButtonBox::ButtonLayout layout;
        } themes[] = {{"Windows", QDialogButtonBox::WinLayout},
                      {"GNOME", QDialogButtonBox::GnomeLayout},
                      {"KDE", QDialogButtonBox::KdeLayout},
                      {"macOS", QDialogButtonBox::MacLayout}};
        for (const auto& theme : themes) {
            QTest::addRow("%s, exit question", theme.name)
                << int(theme.layout) << int(platform::Buttons::YesNoCancel) << yesNoCancel;
            QTest::addRow("%s, OK Cancel", theme.name)
                << int(theme.layout) << int(platform::Buttons::OkCancel) << okCancel;
        }
    }

    void buttonOrderUnderEveryTheme()
    {
        QFETCH(int, layout);
        QFETCH(int, buttons);
        QFETCH(QStringList, order);

        const QString before = QApplication::style()->name(); // setStyle deletes it
        // setStyle installs the new style for the whole application, here for this single
        // question.
        QApplication::setStyle(new ButtonLayoutStyle(layout));
        uitest::Question seen;
        uitest::answerNextQuestion(seen, Qt::Key_Escape);
        const platform::Answer answer = platform::messageBox("Sure?", platform::Buttons(buttons), "Title");
        // Restores a style of the saved name, so later tests see the usual layout again.
        QApplication::setStyle(QStyleFactory::create(before));

        QVERIFY(seen.asked);
        QCOMPARE(seen.buttons, order);
        // Escape answers Cancel for both button sets.
        QCOMPARE(answer, platform::Answer::Cancel);
    }

    void returnPressesAFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        // Three kinds of clickable control. Return, keypad Enter and Space must each give exactly
        // one click, and a letter key none.
        for (const char* control : {"push button", "picture button", "red square"}) {
            QTest::addRow("%s, Return", control) << control << int(Qt::Key_Return) << 1;
            QTest::addRow("%s, keypad Enter", control) << control << int(Qt::Key_Enter) << 1;
            QTest::addRow("%s, Space", control) << control << int(Qt::Key_Space) << 1;
            QTest::addRow("%s, A", control) << control << int(Qt::Key_A) << 0;
        }
    }

    void returnPressesAFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, presses);

        QWidget window;
        const platform::Twips place{120, 120, 1500, 600};
        QAbstractButton* button = nullptr;
        if (control == "push button")
            button = platform::addButton(&window, "Button", "Press", place, platform::kDefaultFont);
        else if (control == "picture button")
            button = platform::addPictureButton(&window, "Picture", "Press", QPixmap(16, 16), place,
                                                platform::kDefaultFont);
        else
            button = new platform::PanicSquare(&window);
        QLineEdit elsewhere(&window); // a second control, so that focus stays put
        elsewhere.move(0, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        // QTRY_VERIFY polls, because focus may only arrive once the window has really been
        // activated.
        QTRY_VERIFY(button->hasFocus());

        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Keypad Enter is sent with the keypad modifier, as a real keypad key arrives.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(button, Qt::Key(key), keypad);
        if (presses)
            QTRY_COMPARE(clicked.count(), presses);
        else {
            // The absence of a click cannot be polled for, so the test waits a fixed 300 ms and
            // then checks that none came.
            QTest::qWait(300);
            QCOMPARE(clicked.count(), 0);
        }
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

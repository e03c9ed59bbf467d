// Windows of the program.
//
// A window class derives from Form and declares its design in one table (a
// FormSpec). Every window class has one default instance, created on first
// show. Loading builds the window and its controls from the table, in their
// design state, and runs Form_Load. Unloading (the OK button or the close box)
// destroys window and controls but keeps the instance with the values it holds
// outside its controls; releasing drops the instance as well.
#pragma once

#include "platform/vbunits.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenuBar;
class QPainter;
class QRadioButton;

namespace platform {

class Form;

enum class ControlKind {
    Label,     // QLabel, words wrap inside its box
    TextBox,   // QLineEdit; QPlainTextEdit when multiLine
    Button,    // command button, caption wraps like the original buttons
    Option,    // QRadioButton; options of one container form one group
    CheckBox,  // QCheckBox
    Frame,     // QGroupBox; holds the controls that name it as container
    Combo,     // editable QComboBox: its text can be typed or chosen
    Image,     // QLabel with a picture
    Calendar,  // QCalendarWidget
    RichText,  // QTextEdit
};

enum class Align { Left, Right, Center };

// One control of a window's design. Positions and sizes are in twips, relative
// to the container (the window's client area, or a frame).
struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    const char* name = "";
    QString caption;                 // caption, or initial text of a text box
    int left = 0, top = 0, width = 0, height = 0;
    const char* container = nullptr;  // name of the frame that holds it
    std::optional<FontSpec> font;     // none: the window's font
    std::optional<std::uint32_t> backColor;
    std::optional<std::uint32_t> foreColor;
    QStringList items;               // list items of a combo box
    bool visible = true;
    bool enabled = true;
    bool checked = false;            // option and check box value
    bool multiLine = false;          // text box; option: the caption wraps
    bool vScroll = false;            // text box: vertical scroll bar
    bool readOnly = false;           // text box
    bool autoSize = false;           // label: sizes itself to its caption
    Align align = Align::Left;
    int tabIndex = -1;               // -1: the order of the table
    QString picture;                 // image: resource path
    bool stretch = false;            // image: picture stretched to the control
};

// One menu item; an item with children is a header that opens a submenu.
struct MenuSpec {
    const char* name = "";
    QString caption;
    std::vector<MenuSpec> items;
};

enum class Border { Sizable, FixedSingle, FixedDialog, FixedToolWindow, None };

struct FormSpec {
    QString caption;
    int clientWidth = 0, clientHeight = 0;        // twips
    std::optional<int> clientLeft, clientTop;     // twips from the screen's corner; none: default place
    bool centred = false;                          // centred on the screen
    Border border = Border::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool controlBox = true;                        // false: no title bar buttons
    bool showInTaskbar = true;
    FontSpec font;
    std::optional<std::uint32_t> backColor;
    QString picture;                               // background picture, drawn unscaled at 0,0
    QString icon;
    bool scaleLayout = true;                       // false: sizes are exact pixels (picture windows)
    std::vector<MenuSpec> menu;
    std::vector<ControlSpec> controls;
};

// The client area of a loaded window: holds the controls, draws the background
// and hands paint, mouse and resize events to the form.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(Form* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Form* form_;
};

// The top-level widget of a loaded window.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form* form, Qt::WindowFlags flags);
    ClientArea* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void setClient(ClientArea* client, QMenuBar* menuBar);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form* form_;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

class Form : public QObject {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Show operation: loads the window if it is not loaded, makes it visible and
    // brings it to the front with the focus. A visible window is only raised.
    void Show();
    // Unload: destroys the window and its controls; the instance stays.
    void Unload();
    bool isLoaded() const { return window_ != nullptr; }

    QWidget* window() const { return window_; }
    ClientArea* client() const;
    // The inner size of the client area, in twips of the design.
    int scaleWidthTwips() const;
    int scaleHeightTwips() const;

    // Looks up a control of the loaded window by its name.
    QWidget* control(const QString& name) const;
    QAction* menuItem(const QString& name) const;
    // Looks up a control by name and casts it; null when absent or of another kind.
    template <class W>
    W* find(const char* name) const {
        return qobject_cast<W*>(control(QString::fromLatin1(name)));
    }

    // The design of the window.
    virtual const FormSpec& spec() const = 0;

protected:
    // Called after the controls exist: assign the control members and connect
    // the handlers. Control members are QPointer and fall to null on unload.
    virtual void bindControls() {}
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint(QPainter& painter) { (void)painter; }
    virtual void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x,
                                float y) {
        (void)button; (void)shift; (void)x; (void)y;
    }
    // Key preview: when it returns true for a key press, the window sees every
    // key before its controls; Form_KeyPress then gets the produced text.
    virtual bool keyPreview() const { return false; }
    virtual void Form_KeyPress(const QString& text) { (void)text; }
    // The title bar's close box. As a rule it unloads the window.
    virtual void closeBox() { Unload(); }

    template <class W>
    void bind(QPointer<W>& member, const char* name) {
        member = find<W>(name);
        Q_ASSERT_X(member, "Form::bind", name);
    }
    // Binds each member to the control of its own name; `names` lists the
    // members' names in order, separated by commas. Used through BIND_CONTROLS.
    template <class... W>
    void bindNamed(const char* names, QPointer<W>&... members) {
        const std::vector<QByteArray> list = splitNames(names);
        std::size_t i = 0;
        (bind(members, list[i++].constData()), ...);
    }
    // Connects a click handler of a command button, option or check box. An option
    // button's handler runs when the option becomes set.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    void onMenu(const char* name, std::function<void()> handler);

private:
    static std::vector<QByteArray> splitNames(const char* names);
    friend class ClientArea;
    friend class FormWindow;
    friend class KeyPreviewFilter;
    void load();
    void closedByUser();

    QPointer<FormWindow> window_;
    bool unloading_ = false;
};

// Binds control members to the controls of the same names, in bindControls():
// BIND_CONTROLS(Frame1, Label1, Text1, Command1);
#define BIND_CONTROLS(...) bindNamed(#__VA_ARGS__, __VA_ARGS__)

// ---- Default instances -------------------------------------------------------

namespace detail {
void registerInstance(Form* form, void (*clear)());
void forgetInstance(Form* form);
template <class T>
T*& slot() {
    static T* instance = nullptr;
    return instance;
}
}  // namespace detail

// The default instance of a window class, created on first use.
template <class T>
T& instance() {
    T*& s = detail::slot<T>();
    if (!s) {
        s = new T();
        detail::registerInstance(s, [] { detail::slot<T>() = nullptr; });
    }
    return *s;
}
// The default instance if it exists.
template <class T>
T* existing() {
    return detail::slot<T>();
}
// The show operation for a window class.
template <class T>
void show() {
    instance<T>().Show();
}
// Unloads the window and drops its default instance, so that the next show
// creates a fresh one.
void release(Form* form);
template <class T>
void release() {
    if (T* p = detail::slot<T>()) release(p);
}

// Every instance that exists.
std::vector<Form*> liveInstances();
// True while any window of the program is loaded.
bool anyLoaded();
// What happens when the last loaded window is unloaded (the program ends).
void setLastWindowClosedHandler(std::function<void()> handler);
// Tests: unloads and drops every instance, and deletes what waits for deletion.
void releaseAll();
// Deletes windows and instances whose deletion was deferred to the event loop.
void flushDeferredDeletes();

// ---- Reading and writing control texts ----------------------------------------

// The text of a text box, label, button, frame, option or combo box.
QString textOf(const QWidget* control);
void setTextOf(QWidget* control, const QString& text);

}  // namespace platform

/*
 * Builds and runs the program's windows from their FormSpec tables. Form::load makes a FormWindow
 * holding an optional menu bar and a ClientArea, then creates the controls in table order, sets
 * tab order and focus, binds handlers and finally calls Form_Load; Show loads on first use. A
 * registry pairs each default instance with a function that clears its slot, so release and
 * releaseAll can tear windows down. Unload runs the last-window handler, which quits by default,
 * once no registered form is loaded. textOf and setTextOf read and write a control's text by its
 * widget type.
 */
#include "platform/form.h"

#include "platform/vbbutton.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

// The pictures and icons are compiled into the window library; a static library
// must register them explicitly.
static void initPictures() {
    // The static initialiser runs the resource registration once, on the first load, however many
    // windows are built.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace platform {

// ---- Registry of default instances --------------------------------------------

namespace {

struct Registry {
    // Each entry pairs a live instance with the function that clears the variable holding it;
    // release runs that function before unloading.
    std::vector<std::pair<Form*, void (*)()>> instances;  // instance, clears its slot
    std::function<void()> lastWindowClosed = [] { QCoreApplication::quit(); };
};

Registry& registry() {
    static Registry r;
    return r;
}

void afterUnload() {
    // Runs only when no registered instance is loaded. releaseAll clears the handler while it
    // works, so tearing down every window does not trigger it.
    if (!anyLoaded() && registry().lastWindowClosed) registry().lastWindowClosed();
}

}  // namespace

namespace detail {
void registerInstance(Form* form, void (*clear)()) {
    // A form registered twice gets two entries; forgetInstance removes every entry for it, release
    // only the first.
    registry().instances.emplace_back(form, clear);
}
void forgetInstance(Form* form) {
    auto& v = registry().instances;
    v.erase(std::remove_if(v.begin(), v.end(), [form](const auto& e) { return e.first == form; }),
            v.end());
}
}  // namespace detail

void release(Form* form) {
    if (!form) return;
    auto& v = registry().instances;
    auto it = std::find_if(v.begin(), v.end(), [form](const auto& e) { return e.first == form; });
    if (it == v.end()) return;
    // The entry is erased and its slot cleared before Unload, so nothing reached during the unload
    // finds the form through the registry or its slot.
    void (*clear)() = it->second;
    v.erase(it);
    clear();
    // The instance may be running one of its own handlers: delete it later.
    form->Unload();
    // releaseAll follows with flushDeferredDeletes to carry these deletes out at once.
    form->deleteLater();
}

std::vector<Form*> liveInstances() {
    std::vector<Form*> out;
    for (const auto& e : registry().instances) out.push_back(e.first);
    return out;
}

bool anyLoaded() {
    return std::any_of(registry().instances.begin(), registry().instances.end(),
                       [](const auto& e) { return e.first->isLoaded(); });
}

void setLastWindowClosedHandler(std::function<void()> handler) {
    registry().lastWindowClosed = std::move(handler);
}

void releaseAll() {
    // The handler is saved and cleared so that unloading the last window in the loop does not
    // quit, then restored afterwards.
    const auto handler = registry().lastWindowClosed;
    registry().lastWindowClosed = nullptr;
    // liveInstances returns a copy, so release can erase registry entries while the loop runs.
    for (Form* f : liveInstances()) release(f);
    registry().lastWindowClosed = handler;
    flushDeferredDeletes();
}

void flushDeferredDeletes() {
    // Deferred deletes posted while one pass runs are handled by a later pass, up to three passes.
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Key preview ----------------------------------------------------------------

class KeyPreviewFilter : public QObject {
public:
    // The filter is parented to the form, so it never outlives it.
    explicit KeyPreviewFilter(Form* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Key presses reach Form_KeyPress only while the form is loaded, and only from widgets
        // inside its window.
        if (event->type() == QEvent::KeyPress && form_->isLoaded()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == form_->window()) {
                auto* key = static_cast<QKeyEvent*>(event);
                const QString text = key->text();
                // Only keys that produce a character: Enter and Esc count, arrows,
                // function keys and lone modifiers do not, nor Delete, whose DEL
                // control code types nothing.
                const bool typesCharacter = !text.isEmpty() && text != QStringLiteral("\x7f");
                if (typesCharacter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    form_->Form_KeyPress(text);
                    // Returning true consumes the key, so the focused control never receives the
                    // character. Keys held with Ctrl or Alt go on to the control as usual.
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form* form_;
};

// ---- Window widgets ------------------------------------------------------------

ClientArea::ClientArea(Form* form, QWidget* parent) : QWidget(parent), form_(form) {}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const FormSpec& spec = form_->spec();
    // The back colour is painted first, then the picture unscaled at the top-left corner, then
    // whatever Form_Paint draws over both.
    if (spec.backColor) painter.fillRect(rect(), vbColor(*spec.backColor));
    if (!spec.picture.isEmpty()) {
        QPixmap picture;
        // Pictures are cached by path, so a file is read once rather than on every paint; if the
        // cache evicts one, it is read again.
        if (!QPixmapCache::find(spec.picture, &picture)) {
            picture = QPixmap(spec.picture);
            QPixmapCache::insert(spec.picture, picture);
        }
        painter.drawPixmap(0, 0, picture);
    }
    form_->Form_Paint(painter);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // A press on a control that lets it pass (a label, a frame, an image) belongs
    // to that control, not to the window's surface.
    if (childAt(p.toPoint())) return;
    form_->Form_MouseDown(event->button(), event->modifiers(), static_cast<float>(p.x()),
                          static_cast<float>(p.y()));
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Form_Resize runs only while the form is loaded; resizes during building reach Qt alone.
    if (form_->isLoaded()) form_->Form_Resize();
}

FormWindow::FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {}

void FormWindow::setClient(ClientArea* client, QMenuBar* menuBar) {
    client_ = client;
    menuBar_ = menuBar;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Unload and the destructor set unloading_ before closing or deleting the window, so only a
    // close from outside reaches closedByUser.
    if (form_ && !form_->unloading_) form_->closedByUser();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising and restoring resize the client area as far as the form knows.
    if (event->type() == QEvent::WindowStateChange && form_ && form_->isLoaded())
        form_->Form_Resize();
}

// ---- Building a window from its table -------------------------------------------

namespace {

Qt::Alignment toQt(Align align) {
    switch (align) {
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

Qt::WindowFlags windowFlags(const FormSpec& spec) {
    Qt::WindowFlags flags = spec.showInTaskbar ? Qt::Window : Qt::Tool;
    if (spec.border == Border::None || !spec.controlBox) {
        // Without a control box, a window with a border and a caption keeps a bare title bar. With
        // no border or no caption it has no frame at all.
        if (spec.border == Border::None || spec.caption.isEmpty())
            return flags | Qt::FramelessWindowHint;
        return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    // A fixed tool window keeps its close button but never gets minimize or maximize buttons.
    if (spec.border == Border::FixedToolWindow) return (flags & ~Qt::Window) | Qt::Tool;
    if (spec.minButton) flags |= Qt::WindowMinimizeButtonHint;
    // Maximize is offered only on a sizable border, so a fixedWindow spec never shows it.
    if (spec.maxButton && spec.border == Border::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

void applyColours(QWidget* w, const ControlSpec& c, QPalette::ColorRole backRole) {
    if (!c.backColor && !c.foreColor) return;
    QPalette pal = w->palette();
    if (c.backColor) {
        pal.setColor(backRole, vbColor(*c.backColor));
        // A colour on the Window role shows only with auto-fill on; for the Base and Button roles
        // auto-fill stays off.
        w->setAutoFillBackground(backRole == QPalette::Window);
    }
    if (c.foreColor) {
        const QColor fg = vbColor(*c.foreColor);
        pal.setColor(QPalette::WindowText, fg);
        pal.setColor(QPalette::Text, fg);
        // The fore colour goes to all three text roles, so it applies whichever role the widget
        // draws its text with.
        pal.setColor(QPalette::ButtonText, fg);
    }
    w->setPalette(pal);
}

QWidget* makeControl(const ControlSpec& c, QWidget* parent) {
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(c.caption, parent);
        label->setTextFormat(Qt::PlainText);
        // An auto-sized label stays on one line and is later resized to its text; any other label
        // wraps within its box.
        label->setWordWrap(!c.autoSize);
        label->setAlignment(toQt(c.align));
        applyColours(label, c, QPalette::Window);
        return label;
    }
    case ControlKind::TextBox: {
        if (c.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setPlainText(c.caption);
            edit->setVerticalScrollBarPolicy(c.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setReadOnly(c.readOnly);
            applyColours(edit, c, QPalette::Base);
            return edit;
        }
        auto* edit = new QLineEdit(c.caption, parent);
        edit->setReadOnly(c.readOnly);
        if (c.align == Align::Right) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c.align == Align::Center) edit->setAlignment(Qt::AlignCenter);
        applyColours(edit, c, QPalette::Base);
        return edit;
    }
    case ControlKind::Button: {
        auto* button = new WrappingButton(c.caption, parent);
        button->setAutoDefault(false);
        applyColours(button, c, QPalette::Button);
        return button;
    }
    case ControlKind::Option: {
        // A multi-line option wraps its caption, as designs with long option captions need.
        OptionButton* option = c.multiLine ? new WrappingOption(c.caption, parent) : new OptionButton(c.caption, parent);
        option->setChecked(c.checked);
        // Buttons fill their background from the button role; options show the window's.
        option->setBackgroundRole(QPalette::Window);
        applyColours(option, c, QPalette::Window);
        return option;
    }
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(c.caption, parent);
        check->setChecked(c.checked);
        check->setBackgroundRole(QPalette::Window);
        applyColours(check, c, QPalette::Window);
        return check;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(c.caption, parent);
        applyColours(frame, c, QPalette::Window);
        return frame;
    }
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(c.items);
        // No item is selected, so the edit field shows the caption rather than the first item.
        combo->setCurrentIndex(-1);
        combo->setEditText(c.caption);
        applyColours(combo, c, QPalette::Base);
        return combo;
    }
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        if (!c.picture.isEmpty()) image->setPixmap(QPixmap(c.picture));
        image->setScaledContents(c.stretch);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case ControlKind::Calendar: return new QCalendarWidget(parent);
    case ControlKind::RichText: {
        auto* edit = new QTextEdit(parent);
        edit->setAcceptRichText(true);
        return edit;
    }
    }
    return new QWidget(parent);
}

// Adds one item to the menu bar or to a menu: an item without children becomes
// an action (on the bar itself it acts on a single click), an item with children
// a submenu holding them.
template <class Container>
void addMenuItem(Container* into, const MenuSpec& m) {
    const QString name = QString::fromLatin1(m.name);
    if (m.items.empty()) {
        into->addAction(m.caption)->setObjectName(name);
        return;
    }
    QMenu* sub = into->addMenu(m.caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    // Submenus nest to any depth through recursion. The menu and its action both carry the item's
    // name, so control() finds the menu and menuItem() finds the action.
    for (const MenuSpec& child : m.items) addMenuItem(sub, child);
}

QMenuBar* buildMenu(const std::vector<MenuSpec>& menu, QWidget* parent) {
    // An empty menu table gives no bar, and load then sizes the window without a menu height.
    if (menu.empty()) return nullptr;
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const MenuSpec& m : menu) addMenuItem(bar, m);
    return bar;
}

int px(const FormSpec& spec, int twips) {
    // With scaleLayout, twips go through layoutPixels, and scaleWidthTwips and scaleHeightTwips
    // undo that with kLayoutScale. Otherwise twips convert straight to pixels.
    return spec.scaleLayout ? layoutPixels(twips) : twipsToPixels(twips);
}

}  // namespace

// ---- Form -----------------------------------------------------------------------

Form::Form() = default;

Form::~Form() {
    if (window_) {
        // unloading_ is set so that deleting the window is not reported as a close by the user.
        unloading_ = true;
        delete window_.data();
    }
    detail::forgetInstance(this);
}

ClientArea* Form::client() const { return window_ ? window_->client() : nullptr; }

int Form::scaleWidthTwips() const {
    const ClientArea* c = client();
    if (!c) return 0;
    const double scale = spec().scaleLayout ? kLayoutScale : 1.0;
    // Client pixels are converted back to twips and divided by the layout scale when the design
    // was scaled, so the result is in the design's units.
    return static_cast<int>(c->width() * kTwipsPerPixel / scale);
}

int Form::scaleHeightTwips() const {
    const ClientArea* c = client();
    if (!c) return 0;
    const double scale = spec().scaleLayout ? kLayoutScale : 1.0;
    return static_cast<int>(c->height() * kTwipsPerPixel / scale);
}

QWidget* Form::control(const QString& name) const {
    if (!window_) return nullptr;
    // Finds a control by object name anywhere under the window, menu bar included; gives null
    // before load and after unload.
    return window_->findChild<QWidget*>(name);
}

QAction* Form::menuItem(const QString& name) const {
    if (!window_) return nullptr;
    return window_->findChild<QAction*>(name);
}

std::vector<QByteArray> Form::splitNames(const char* names) {
    std::vector<QByteArray> list;
    // Names are split on commas and trimmed, so "a, b" gives a and b.
    for (const QByteArray& name : QByteArray(names).split(',')) list.push_back(name.trimmed());
    return list;
}

void Form::onClick(QAbstractButton* button, std::function<void()> handler) {
    if (!button) return;
    // An option button runs the handler only when it is switched on, not when another option
    // switches it off. Clicking an option that is already checked does not toggle it, so the
    // handler does not run.
    if (auto* option = qobject_cast<QRadioButton*>(button)) {
        connect(option, &QRadioButton::toggled, this, [handler](bool on) {
            if (on) handler();
        });
        return;
    }
    connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
}

void Form::onMenu(const char* name, std::function<void()> handler) {
    // A menu item that is not found leaves the handler unconnected, without any warning.
    if (QAction* action = menuItem(QString::fromLatin1(name)))
        connect(action, &QAction::triggered, this, [handler] { handler(); });
}

void Form::load() {
    initPictures();
    const FormSpec& s = spec();
    auto* window = new FormWindow(this, windowFlags(s));
    window->setObjectName(QString::fromLatin1(metaObject()->className()));
    window->setWindowTitle(s.caption);
    if (!s.icon.isEmpty()) window->setWindowIcon(QIcon(s.icon));
    window->setFont(makeFont(s.font));

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QMenuBar* bar = buildMenu(s.menu, window);
    if (bar) layout->setMenuBar(bar);
    auto* client = new ClientArea(this, window);
    client->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(client);
    window->setClient(client, bar);

    // With a fixed border, both the client size and the layout are fixed, so the window cannot be
    // resized. A sizable window may shrink its client to nothing.
    const QSize clientSize(px(s, s.clientWidth), px(s, s.clientHeight));
    const bool fixed = s.border != Border::Sizable;
    if (fixed) {
        client->setFixedSize(clientSize);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        client->setMinimumSize(0, 0);
    }
    if (s.backColor) {
        QPalette pal = client->palette();
        pal.setColor(QPalette::Window, vbColor(*s.backColor));
        client->setPalette(pal);
    }

    // Controls in the order of the table: a frame stands before the controls it
    // holds, so that they find it.
    QHash<QString, QWidget*> built;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    int order = 0;
    for (const ControlSpec& c : s.controls) {
        QWidget* parent = client;
        // A container that is not yet built, or not in the table, leaves the control on the client
        // area.
        if (c.container) parent = built.value(QString::fromLatin1(c.container), client);
        QWidget* w = makeControl(c, parent);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setFont(makeFont(c.font ? *c.font : s.font));
        w->setGeometry(px(s, c.left), px(s, c.top), px(s, c.width), px(s, c.height));
        // Auto-size runs after setGeometry, so the label keeps its left and top but takes the size
        // of its text.
        if (c.kind == ControlKind::Label && c.autoSize) w->adjustSize();
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        // Registered by name so that later controls can find their frame; a duplicate name
        // replaces the earlier entry.
        built.insert(w->objectName(), w);
        // Labels, frames and images never take part in the tab order.
        if (c.kind != ControlKind::Label && c.kind != ControlKind::Frame && c.kind != ControlKind::Image)
            tabOrder.emplace_back(c.tabIndex >= 0 ? c.tabIndex : 1000 + order, w);
        ++order;
    }
    // The sort is stable, so controls with equal indexes keep their table order before each pair
    // is chained with setTabOrder.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    // window_ is set here, before bindControls and Form_Load, which find controls through it.
    window_ = window;
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    // The window's height is the client height plus the menu bar's preferred height.
    window->resize(clientSize.width(), clientSize.height() + menuHeight);
    // Explicit placement needs both clientLeft and clientTop. Otherwise the window is centred, or
    // left where the system puts it.
    if (s.clientLeft && s.clientTop) {
        // The design places the client area's corner, below the menu bar, not the frame's.
        window->setGeometry(QRect(QPoint(twipsToPixels(*s.clientLeft), twipsToPixels(*s.clientTop) - menuHeight),
                                  window->size()));
    } else if (s.centred) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred on the primary screen's available area; without a primary screen the window
            // is not moved.
            QRect r(QPoint(0, 0), window->size());
            r.moveCenter(screen->availableGeometry().center());
            window->move(r.topLeft());
        }
    }
    if (keyPreview()) {
        auto* filter = new KeyPreviewFilter(this);
        window->installEventFilter(filter);
        // The filter goes on every widget of the window because key presses go to the focused
        // control, not to the window.
        for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(filter);
        // The filter is deleted with the window, so each later load installs a fresh one.
        connect(window, &QObject::destroyed, filter, &QObject::deleteLater);
    }
    bindControls();
    // The first control in tab order takes the focus.
    for (const auto& entry : tabOrder) {
        // Hidden and disabled controls are skipped; if none qualifies, no control is given the
        // focus here.
        if (entry.second->isVisibleTo(window) && entry.second->isEnabled()) {
            entry.second->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    // Form_Load runs last, after controls exist, handlers are bound and focus is set. It may
    // unload the window, which Show checks for.
    Form_Load();
}

void Form::Show() {
    if (!window_) load();
    if (!window_) return;  // the load handler unloaded the window
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::Unload() {
    if (!window_) return;
    FormWindow* w = window_;
    // window_ is cleared before closing, so a nested Unload returns at once.
    window_ = nullptr;
    unloading_ = true;
    w->close();
    unloading_ = false;
    // deleteLater lets a handler running inside the window finish before its widgets are
    // destroyed.
    w->deleteLater();
    // afterUnload may quit the application if no registered form is still loaded.
    afterUnload();
}

void Form::closedByUser() {
    closeBox();
}

// ---- Texts of controls ---------------------------------------------------------

QString textOf(const QWidget* control) {
    if (!control) return {};
    // Types are tried in this order; a control of no listed type reads as empty.
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    return {};
}

void setTextOf(QWidget* control, const QString& text) {
    if (!control) return;
    // Rich text edits are given plain text. A combo box's edit text changes without selecting an
    // item. Any other widget is left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->setText(text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(control)) return e->setPlainText(text);
    if (auto* e = qobject_cast<QTextEdit*>(control)) return e->setPlainText(text);
    if (auto* l = qobject_cast<QLabel*>(control)) return l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(control)) return g->setTitle(text);
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->setEditText(text);
}

}  // namespace platform

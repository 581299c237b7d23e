// Base of every window: one instance per window class, created on first use,
// loaded explicitly (its load handler runs once) and unloaded explicitly. An
// unloaded window is deleted once no nested event loop runs (platform/nestedloops.h).
#pragma once

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;

class Form : public QMainWindow {
    Q_OBJECT
public:
    // Why a window is asked to unload.
    enum class UnloadMode { UserClose, FromCode };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return m_loaded; }
    // The window has been unloaded (or is being unloaded): code that waited in a nested
    // loop (a message box, a modal window) returns at once when this is true.
    bool hasEnded() const { return m_ended; }
    // Runs the load handler the first time; later calls do nothing.
    void load();
    // Unloads from code: the query handler may refuse; true when unloaded.
    // Unloading a window that is not loaded does nothing.
    bool unload();
    // Loads (if needed) and shows the window, not modal.
    void showForm();
    // Loads (if needed), shows the window modal and returns once it is hidden or unloaded
    // (also when the window it was opened over ends meanwhile).
    void showModal();
    bool isShownModal() const { return m_modal; }

    // The area that holds the controls (the window without menu bar).
    QWidget *client() const { return m_client; }
    // Sets the size of the window's control area (below any menu bar) as the layout gives it, in twips.
    // Call it once the menus are built.
    void setFormSizeTwips(int width, int height);
    // A fixed single border without minimize and maximize buttons: the window keeps its laid-out size.
    void setFixedFormSizeTwips(int width, int height);
    void centreOnScreen();
    void bringToFront();

signals:
    void formUnloaded();
    void formHidden();

protected:
    virtual void formLoad() {}
    // Return false to keep the window loaded.
    virtual bool formQueryUnload(UnloadMode) { return true; }
    virtual void formUnload() {}
    // Resize handling of a loaded window.
    virtual void formResize() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void finishUnload();
    void applyFormSize();

    QSize m_formSize;
    bool m_sizeSettled = false;
    bool m_centred = false;
    bool m_fixed = false;
    QWidget *m_client = nullptr;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_ended = false;
    bool m_modal = false;
};

namespace forms {

Form *find(const char *className);
void adopt(const char *className, Form *form);
void forget(Form *form);
// Unloads and destroys every window (between tests, and at program end).
void destroyAll();
bool anyLoaded();
// The program ends once no window is loaded any more.
void setQuitWhenNoneLoaded(bool on);
void quitIfNoneLoaded();

// The one instance of T, created (not loaded) when there is none.
template <class T> T *get()
{
    if (Form *f = find(T::staticMetaObject.className()))
        return static_cast<T *>(f);
    T *f = new T;
    adopt(T::staticMetaObject.className(), f);
    return f;
}

// The one instance of T, loaded.
template <class T> T *load()
{
    T *f = get<T>();
    f->load();
    return f;
}

template <class T> bool exists() { return find(T::staticMetaObject.className()) != nullptr; }

template <class T> bool isLoaded()
{
    Form *f = find(T::staticMetaObject.className());
    return f && f->isLoaded();
}

// Unloads T's instance; nothing happens when it is not loaded.
template <class T> bool unload()
{
    Form *f = find(T::staticMetaObject.className());
    return f ? f->unload() : true;
}

} // namespace forms

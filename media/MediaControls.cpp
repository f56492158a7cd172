/*
 * Wraps a checkable list and a tab bar as form controls. Each constructor creates its widget under
 * the form's client area, or with no parent when there is no form. It connects the widget's change
 * signal to FireClick and hands the widget to Attach. Each destructor drops that connection, so
 * the lambda capturing `this` is not called once the control is gone. Every accessor checks Box()
 * or Bar() for null and then returns 0, -1 or an empty value.
 */
#include "media/MediaControls.h"
#include "platform/Connect.h"

#include <QListWidget>
#include <QTabBar>

namespace {
QWidget* ParentOf(platform::Form* form) {
    return form ? form->Client() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- CheckList

CheckList::CheckList(platform::Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* box = new QListWidget(ParentOf(form));
    // Only currentRowChanged is connected, so ticking or clearing a box without moving the current
    // row fires no click.
    changed_ = platform::Connect(box, &QListWidget::currentRowChanged, box, "click", [this] { FireClick(); });
    Attach(box);
}

CheckList::~CheckList() {
    QObject::disconnect(changed_);
}

QListWidget* CheckList::Box() const {
    return static_cast<QListWidget*>(widget_.data());
}

void CheckList::AddItem(const QString& item) {
    if (!Box()) return;
    auto* it = new QListWidgetItem(item, Box());
    // Items start unchecked and user-checkable. Selected and SetSelected work on this tick state,
    // not on the list's selection.
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
}

void CheckList::Clear() {
    if (Box()) Box()->clear();
}

int CheckList::ListCount() const {
    return Box() ? Box()->count() : 0;
}

QString CheckList::List(int i) const {
    return Box() && Box()->item(i) ? Box()->item(i)->text() : QString();
}

int CheckList::ListIndex() const {
    return Box() ? Box()->currentRow() : -1;
}

void CheckList::SetListIndex(int i) {
    if (Box()) Box()->setCurrentRow(i);
}

bool CheckList::Selected(int i) const {
    return Box() && Box()->item(i) && Box()->item(i)->checkState() == Qt::Checked;
}

void CheckList::SetSelected(int i, bool ticked) {
    if (Box() && Box()->item(i)) Box()->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// ---------------------------------------------------------------- PageTabs

PageTabs::PageTabs(platform::Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* bar = new QTabBar(ParentOf(form));
    changed_ = platform::Connect(bar, &QTabBar::currentChanged, bar, "click", [this] { FireClick(); });
    Attach(bar);
}

PageTabs::~PageTabs() {
    QObject::disconnect(changed_);
}

QTabBar* PageTabs::Bar() const {
    return static_cast<QTabBar*>(widget_.data());
}

void PageTabs::AddTab(const QString& caption, const QString& tip) {
    if (!Bar()) return;
    // The blocker silences currentChanged while the tab is added: adding the first tab makes it
    // current, which would otherwise fire a click.
    const QSignalBlocker quiet(Bar());
    const int i = Bar()->addTab(caption);
    Bar()->setTabToolTip(i, tip);
}

int PageTabs::Current() const {
    return Bar() ? Bar()->currentIndex() : -1;
}

void PageTabs::SetCurrent(int i) {
    if (!Bar()) return;
    // QTabBar emits nothing when the index is already current, so the click is fired by hand here.
    // Either way, callers get one click per call.
    if (Bar()->currentIndex() == i)
        FireClick();
    else
        Bar()->setCurrentIndex(i);
}

int PageTabs::Count() const {
    return Bar() ? Bar()->count() : 0;
}

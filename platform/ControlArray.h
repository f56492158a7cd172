#pragma once
// Control arrays: elements loaded and unloaded at run time, sharing their handlers.
#include "platform/Control.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace platform {

// Elements indexed as the game numbers them; Load(i) makes element i an
// invisible copy of the lowest element, Unload(i) removes it.
template <typename T> class ControlArray {
  public:
    ControlArray(Form* form, QString name) : form_(form), name_(std::move(name)) {
        handlers_ = std::make_shared<Handlers>();
    }
    const QString& Name() const { return name_; }

    T& operator()(int i) {
        auto it = items_.find(i);
        if (it == items_.end())
            throw std::out_of_range(
                ("control array element not loaded: " + name_ + "(" + QString::number(i) + ")")
                    .toStdString());
        return *it->second;
    }
    bool Exists(int i) const { return items_.count(i) != 0; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }

    // An element present from the start (design time); visible unless told otherwise.
    T& Create(int i) {
        if (Exists(i)) throw std::logic_error(("element already loaded: " + name_).toStdString());
        auto p = std::make_unique<T>(form_, name_, i);
        p->ShareHandlers(handlers_);
        T& ref = *p;
        items_[i] = std::move(p);
        return ref;
    }
    // A run-time element: a copy of the lowest existing element, invisible.
    T& Load(int i) {
        if (Exists(i))
            throw std::logic_error(
                ("element already loaded: " + name_ + "(" + QString::number(i) + ")").toStdString());
        if (items_.empty()) throw std::logic_error(("no element to copy in " + name_).toStdString());
        T& src = *items_.begin()->second;
        T& e = Create(i);
        e.CopyFrom(src);
        e.SetVisible(false);
        return e;
    }
    void Unload(int i) {
        auto it = items_.find(i);
        if (it == items_.end())
            throw std::out_of_range(
                ("control array element not loaded: " + name_ + "(" + QString::number(i) + ")")
                    .toStdString());
        items_.erase(it);
    }
    Handlers& On() { return *handlers_; }
    template <typename F> void ForEach(F f) {
        for (auto& [i, p] : items_)
            f(i, *p);
    }

  private:
    Form* form_;
    QString name_;
    std::map<int, std::unique_ptr<T>> items_;
    std::shared_ptr<Handlers> handlers_;
};

} // namespace platform

/*
 * Every record keeps its name in the plain AppEvent<> base, and the derived classes add payloads
 * that are taken by value, moved in and read back by const reference. The base has a virtual
 * destructor, so a derived record can be deleted through a base pointer.
 */
#pragma once
// The records the event bus carries: a name (type) and, by class, no payload, one payload (data),
// two payloads (first, second), or an array or list of payloads. AppEvent<> is the plain record.

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace bm {

// Declared without a body: only the specialisations below, for zero, one and two payloads, can be
// created.
template <class... Ts>
class AppEvent;

template <>
class AppEvent<> {
public:
    explicit AppEvent(std::string type) : type_(std::move(type)) {}
    virtual ~AppEvent() = default;

    const std::string& type() const { return type_; }
    void SetType(std::string type) { type_ = std::move(type); }

private:
    std::string type_;
};

template <class T>
class AppEvent<T> : public AppEvent<> {
public:
    AppEvent(std::string type, T data) : AppEvent<>(std::move(type)), data_(std::move(data)) {}

    const T& data() const { return data_; }
    void SetData(T data) { data_ = std::move(data); }

private:
    T data_;
};

// Derives from the plain record and not from AppEvent<T1>, so it cannot stand in for a one-payload
// event.
template <class T1, class T2>
class AppEvent<T1, T2> : public AppEvent<> {
public:
    AppEvent(std::string type, T1 first, T2 second)
        : AppEvent<>(std::move(type)), first_(std::move(first)), second_(std::move(second)) {}

    const T1& first() const { return first_; }
    const T2& second() const { return second_; }
    void SetFirst(T1 first) { first_ = std::move(first); }
    void SetSecond(T2 second) { second_ = std::move(second); }

private:
    T1 first_;
    T2 second_;
};

// A different type from AppEvent<std::vector<T>>, although both hold the same data, so code that
// compares event classes tells them apart.
template <class T>
class AppArrayEvent : public AppEvent<> {
public:
    AppArrayEvent(std::string type, std::vector<T> data)
        : AppEvent<>(std::move(type)), data_(std::move(data)) {}

    const std::vector<T>& data() const { return data_; }
    void SetData(std::vector<T> data) { data_ = std::move(data); }

private:
    std::vector<T> data_;
};

template <class T>
class AppListEvent : public AppEvent<> {
public:
    AppListEvent(std::string type, std::list<T> data)
        : AppEvent<>(std::move(type)), data_(std::move(data)) {}

    const std::list<T>& data() const { return data_; }
    void SetData(std::list<T> data) { data_ = std::move(data); }

private:
    std::list<T> data_;
};

}  // namespace bm

/*
 * Keeps, for each event name, its handlers in the order they were added and the one event class
 * they all take. The first listener sets that class, Add refuses others, and Snapshot returns
 * handlers only to an event raised with the same class.
 */
#include "framework/events/app_event_dispatcher.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace bm {

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller, hence the free below;
    // on failure it is null, which free accepts.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    // Written as the code writes them: no namespace, strings by their usual name.
    auto replaceAll = [&out](std::string_view from, std::string_view to) {
        for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            out.replace(at, from.size(), to);
            // Goes on after the inserted text, so a replacement is never searched again.
            at += to.size();
        }
    };
    replaceAll("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
               "std::string");
    // Needs the replacement above to have run: it turns "AppListEvent<std::string >" into
    // "AppListEvent<std::string>".
    replaceAll("std::string >", "std::string>");
    replaceAll("bm::", "");
    return out;
}

AppEventDispatcher::~AppEventDispatcher() {
    eventListners_.clear();
    disposed_ = true;
}

void AppEventDispatcher::Add(const std::string& type, std::type_index eventClass,
                             std::shared_ptr<HandlerIdentity> handler) {
    if (type.empty()) return;
    auto it = eventListners_.find(type);
    if (it == eventListners_.end()) {
        eventListners_[type] = Entry{eventClass, {std::move(handler)}};
        return;
    }
    Entry& entry = it->second;
    std::erase_if(entry.listeners, [](auto& h) { return h->Expired(); });
    // Once all earlier listeners have expired, the name is free to take another class.
    if (entry.listeners.empty()) entry.eventClass = eventClass;
    if (entry.eventClass != eventClass) {
        Log::Error("event \"" + type + "\" is heard as " + ReadableTypeName(entry.eventClass) +
                   "; a listener taking " + ReadableTypeName(eventClass) + " was refused");
        return;
    }
    entry.listeners.push_back(std::move(handler));
}

void AppEventDispatcher::Remove(const std::string& type, const HandlerIdentity& handler) {
    if (type.empty()) return;
    auto it = eventListners_.find(type);
    if (it == eventListners_.end()) return;
    auto& list = it->second.listeners;
    // Searched from the newest, so of a handler added twice only the later entry goes.
    for (auto h = list.rbegin(); h != list.rend(); ++h)
        if ((*h)->SameAs(handler)) {
            // A reverse iterator's base is one place further on, so next(h).base() is the element
            // h refers to.
            list.erase(std::next(h).base());
            break;
        }
    // Dropping the entry also forgets its class.
    if (list.empty()) eventListners_.erase(it);
}

std::vector<std::shared_ptr<HandlerIdentity>> AppEventDispatcher::Snapshot(
    const std::string& type, std::type_index eventClass) {
    auto it = eventListners_.find(type);
    if (it == eventListners_.end() || it->second.listeners.empty()) return {};
    if (it->second.eventClass != eventClass) {
        if (mismatchWarnings_)
            Log::Warning("event \"" + type + "\" raised as " + ReadableTypeName(eventClass) +
                         " but heard as " + ReadableTypeName(it->second.eventClass) +
                         ": nobody is called");
        return {};
    }
    // A copy, so listeners added or removed during the calls do not disturb the caller's loop; it
    // may include expired handlers.
    return it->second.listeners;
}

void AppEventDispatcher::RemoveAllListeners() {
    eventListners_.clear();
}

void AppEventDispatcher::Dispose() {
    if (disposed_) return;
    eventListners_.clear();
    disposed_ = true;
}

size_t AppEventDispatcher::ListenerCount(const std::string& type) const {
    auto it = eventListners_.find(type);
    if (it == eventListners_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.listeners.begin(),
                                             it->second.listeners.end(),
                                             [](auto& h) { return !h->Expired(); }));
}

}  // namespace bm

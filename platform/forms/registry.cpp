// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/registry.h"

#include "platform/forms/form.h"

#include <QPointer>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

std::unordered_map<std::type_index, QPointer<Form>>& instances()
{
    // Entries are QPointers, so a window deleted elsewhere reads as null; findForm then returns
    // null and form() builds a new one.
    static std::unordered_map<std::type_index, QPointer<Form>> map;
    return map;
}

} // namespace

void destroyAllForms()
{
    auto& map = instances();
    std::vector<QPointer<Form>> all;
    for (auto& [type, instance] : map)
        all.push_back(instance);
    // The map is emptied before any window is deleted, so no delete runs while it is being walked.
    map.clear();
    for (const QPointer<Form>& window : all)
        delete window.data();
}

Form* findForm(std::type_index type)
{
    const auto at = instances().find(type);
    return at == instances().end() ? nullptr : at->second.data();
}

void registerForm(std::type_index type, Form* window)
{
    instances()[type] = window;
}

void forgetForm(Form* window)
{
    for (auto& [type, instance] : instances()) {
        // Only the pointer is cleared; the entry stays and reads as no instance.
        if (instance == window)
            instance.clear();
    }
}

} // namespace platform

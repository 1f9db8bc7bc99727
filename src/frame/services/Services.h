#pragma once

#include <memory>
#include <type_traits>

#include "frame/services/IService.h"

namespace mr {

// The process-wide service container: one slot per service type, chosen by the static type
// argument (a ProgressService registered as IProgressService is found only as that).
// Slots refer to their services weakly: the level bootstrapper owns what it registers, so a
// service of an unloaded scene reads as empty rather than dangling.
class Services {
public:
    static Services& Container();

    template <class T>
    requires std::is_base_of_v<IService, T>
    void RegisterAsSingle(const std::shared_ptr<T>& service) {
        Implementation<T>::Instance = service;
    }

    // The registered service, or null when none was registered (or its owner is gone).
    template <class T>
    requires std::is_base_of_v<IService, T> std::shared_ptr<T> Single()
    const { return Implementation<T>::Instance.lock(); }

private:
    Services() = default;

    template <class T>
    struct Implementation {
        static inline std::weak_ptr<T> Instance;
    };
};

}  // namespace mr

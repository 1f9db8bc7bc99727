/*
 * Creates the single container on first use, through a function-local static.
 */
#include "frame/services/Services.h"

namespace mr {

Services& Services::Container() {
    static Services container;
    return container;
}

}  // namespace mr

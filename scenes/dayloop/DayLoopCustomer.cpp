/*
 * Builds the customer through CustomerPrefab and passes on just its WomanCode and its root, which
 * serves as the animated object.
 */
#include "scenes/dayloop/DayLoopCustomer.h"

#include "scenes/prefabs/CustomerPrefab.h"

namespace scenes::dayloop {

CustomerParts addCustomer(const std::string& useType) {
    const CustomerPrefab::Parts parts = CustomerPrefab::Build(nullptr, useType);
    return {parts.womanCode, parts.root};
}

}  // namespace scenes::dayloop

#pragma once

namespace ember {

/// How well a grilled dish was cooked. Every other dish counts as 0.
namespace DishRating {
enum : int { raw, overCooked, wellDone };
}

/// One dish of a tray, as the customer sees it.
struct DeliveredItemProp {
    DeliveredItemProp(int itemId, int itemRating) : deliverItemMenuId(itemId), deliverItemRating(itemRating) {}

    int deliverItemMenuId;  ///< A Dish.
    int deliverItemRating;  ///< A DishRating.
};

}  // namespace ember

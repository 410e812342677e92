#pragma once

/// Positions in each dish's list of recipe steps; data/dishes.toml has their headings in the same order.
namespace ember {

namespace KebabStep {
enum : int {
    takeMeat,
    meatOnMincer,
    bowlAtMincer,
    mince,
    bowlToCounter,
    salt,
    buyCoal,
    bringBox,
    lightCoals,
    skewerToBowl,
    skewerOnGrill,
    tray,
    plateOnTray,
    kebabOnPlate,
    count
};
}

namespace SaladStep {
enum : int { buy, bringBox, onion, cucumber, tomato, plateOnBoard, knife, cut, tray, saladOnTray, count };
}

/// Bread, juice and coffee all take the same steps.
namespace MachineDishStep {
enum : int { buy, bringBox, ingredient, container, run, tray, containerOnTray, count };
}

namespace TikkaStep {
enum : int {
    buy,
    bringBox,
    chickenOnBoard,
    bowlAtBoard,
    takeKnife,
    cut,
    bowlToCounter,
    paprika,
    buyYogurt,
    yogurt,
    salt,
    skewerToBowl,
    skewerOnGrill,
    tray,
    plateOnTray,
    tikkaOnPlate,
    count
};
}

namespace ChopsStep {
enum : int {
    buy,
    bringBox,
    chopsOnBoard,
    bowlAtBoard,
    takeKnife,
    cut,
    bowlToCounter,
    blackPepper,
    turmeric,
    salt,
    sauces,
    chopOnGrill,
    tray,
    chopOnPlate,
    count
};
}

}  // namespace ember

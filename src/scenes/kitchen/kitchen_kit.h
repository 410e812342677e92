#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/model.h"
#include "game/kitchen/machines/machines.h"
#include "game/kitchen/spots/indicator.h"
#include "scenes/catalogue.h"

namespace ember {

struct Condition;

/// How a thing is held, relative to the camera.
struct Grip {
    Vec3 center;  ///< Of its collider.
    Vec3 angle;
    float scale = 1;
};

/// Each keeps clear of the middle of the view, where the player aims.
namespace Grips {
inline const Grip small{{0.14f, -0.16f, -0.52f}, {10, -15, 0}};
inline const Grip bottle{{0.17f, -0.17f, -0.6f}, {5, -20, 0}};
inline const Grip bag{{0.24f, -0.25f, -0.85f}, {5, -20, 0}};
inline const Grip flat{{0.12f, -0.2f, -0.62f}, {25, -10, 0}};
inline const Grip bowl{{0.13f, -0.27f, -0.78f}, {18, 0, 0}};
inline const Grip pan{{0.1f, -0.3f, -0.92f}, {15, 0, 0}};
inline const Grip skewer{{0.19f, -0.19f, -0.56f}, {35, 15, 0}};
inline const Grip knife{{0.15f, -0.17f, -0.54f}, {25, 35, 0}};
inline const Grip cleaver{{0.14f, -0.2f, -0.62f}, {0, -40, -25}};
inline const Grip tray{{0, -0.38f, -1}, {8, 0, 0}};
inline const Grip box{{0, -0.4f, -0.8f}, {10, 0, 0}};
}  // namespace Grips

using SpotList = std::vector<Ref<Indicator>>;

/// Makes the kitchen's things from the nodes of its model. `key` is always an item's key in the catalogue.
class KitchenKit {
public:
    explicit KitchenKit(SceneObject& root);

    /// What the tutorial keeps the player away from.
    std::vector<Ref<SceneObject>> tools;
    /// What the stock panel hands out, by GameItems::BuyableItemsSorting.
    std::vector<Ref<InteractableObjects>> goods;

    const Model& GetModel() const { return model_; }
    SceneObject& Node(std::string_view name) const { return model_.InstantiateNode(name, &root_); }

    template <class T>
    T& Spot(std::string_view node, std::string_view key) const {
        T& spot = Node(node).Add<T>();
        MakeSpot(spot, key, ghost_);
        MakeEasyToFind(spot.Object());
        return spot;
    }

    template <class T>
    T& Tool(std::string_view node, std::string_view key, const Grip& grip, SpotList spots) {
        T& tool = Node(node).Add<T>();
        MakeCarried(tool, key, grip, std::move(spots));
        tools.emplace_back(tool.Object());
        return tool;
    }

    /// Something that is bought, with its spot: the node of the same name followed by "_spot".
    template <class T, class SpotKind, class... Args>
    T& Goods(const std::string& node, std::string_view key, const Grip& grip, Args... args) {
        T& item = Node(node).Add<T>(args...);
        MakeCarried(item, key, grip, {Spot<SpotKind>(node + "_spot", key)});
        AddGoods(item);
        return item;
    }

    /// Its node and its key have the same name.
    template <class T>
    T& Machine(const std::string& name, std::string_view sound) {
        T& machine = Node(name).Add<T>();
        MakeMachine(machine, sound);
        return machine;
    }

    /// Gives an object an animator, switched off, that plays one of the model's clips once.
    void AddOneShot(SceneObject& object, std::string_view clip) const;
    /// Gives an object an animator that rests until `start`, and then plays one of the model's clips until `stop`.
    void AddAction(SceneObject& object, std::string_view clip, const Condition& start, const Condition& stop) const;

    static void MakeCarried(KitchenItem& item, std::string_view key, const Grip& grip, SpotList spots);

private:
    static void MakeEasyToFind(SceneObject& spot);
    void MakeMachine(Machines& machine, std::string_view sound);
    void AddGoods(KitchenItem& item);

    SceneObject& root_;
    const Model& model_;
    MaterialPtr ghost_;
};

/// The machine's next prerequisite is goods that a run uses up.
void Consumes(Machines& machine, const KitchenItem& goods, std::string name);
/// The machine's next prerequisite is whatever goes on this spot, and stays.
void Needs(Machines& machine, Indicator& spot, std::string name);

}  // namespace ember

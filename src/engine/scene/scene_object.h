#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace ember {

class Component;
class Scene;

/// A node of the scene tree: a pose, children, and the components that give it behaviour.
class SceneObject final : public Referable {
public:
    ~SceneObject();

    std::string name;
    std::string tag;

    Scene& GetScene() const { return scene_; }
    /// Unique during a run.
    int InstanceId() const { return instanceId_; }
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    // Showing and hiding

    /// Hiding an object hides its subtree.
    void SetActive(bool active);
    /// The object's own switch.
    bool IsActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool IsShown() const { return shown_; }

    // Lifetime

    /// The object and its subtree go at the end of the frame.
    void Destroy();
    /// Whether it or an ancestor is waiting to be destroyed.
    bool IsDoomed() const;
    /// Keeps this root object and its subtree through scene loads.
    void SurviveSceneLoads() { survivesLoads_ = true; }

    // The tree

    SceneObject& AddChild(std::string childName);
    SceneObject* Parent() const { return parent_; }
    /// Keeps the world pose; null makes this a root.
    void SetParent(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    void MoveToLastSibling();
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant with this name, a direct child if there is one; null if there is none.
    SceneObject* TryFind(std::string_view descendantName) const;
    /// As TryFind, but a missing object is a ContentError.
    SceneObject& Find(std::string_view descendantName) const;

    /// Visits this object and everything below it, parents first.
    template <class Visit>
    void ForEachInSubtree(const Visit& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInSubtree(visit);
    }

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales up the tree; exact unless a turned child has an unevenly scaled parent.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Takes the world position and rotation of `other`.
    void MoveTo(const SceneObject& other);
    /// Turns the forward axis toward a point, staying upright.
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// Changes whenever the world pose, the parent or the layer has changed since it was last asked for, so that a
    /// system can tell cheaply that there is nothing to do.
    std::uint32_t PoseVersion() const { return World().version; }

    // Components

    /// The component's creation step runs once the scene or template being built is whole, or else with the next
    /// frame's starts, so there is always time to set its fields.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        // Only components that override a per-frame step are visited every frame.
        using Step = void (Component::*)(float);
        constexpr bool noFrameStep = requires {
            requires std::is_same_v<decltype(&T::OnFrame), Step>;
        };
        constexpr bool noAnimateStep = requires {
            requires std::is_same_v<decltype(&T::OnAnimate), Step>;
        };
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), !noFrameStep, !noAnimateStep);
        return added;
    }

    /// The first component of this type, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As TryGet, but a missing component is a ContentError.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Mat4 matrix;
        std::uint32_t version = 0;
    };

    SceneObject(Scene& scene, int instanceId, std::string objectName);

    const WorldPose& World() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void Link(SceneObject* parent);
    void UpdateShown();
    void Attach(std::unique_ptr<Component> component, bool hasFrameStep, bool hasAnimateStep);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Scene& scene_;
    int instanceId_;
    int layer_ = Layer::world;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
    bool survivesLoads_ = false;
    mutable bool worldStale_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable WorldPose world_{};
};

}  // namespace ember

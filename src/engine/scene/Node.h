#pragma once

#include "engine/scene/Geometry.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <deque>
#include <stdexcept>
#include <vector>

class QQuickItem;

namespace Nimbra {

/// A scene's QML does not hold what its code expects.
class SceneError : public std::logic_error {
public:
    explicit SceneError(const QString& message) : std::logic_error(message.toStdString()) {}
};

/// What a node keeps when it is given another parent.
enum class Keep { WorldPosition, LocalPosition };

/// A weak handle to an item of a scene. Once the item is removed, or while it lies in a pool, the handle is empty:
/// it reads as nothing and ignores what is written to it.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);
    /// The nearest item below `parent` with this `objectName`; things spawned there do not count. "seat3/nameText"
    /// looks in steps, and "." is `parent` itself. Throws a SceneError that names the scene if there is none.
    Node(const Node& parent, const QString& path);

    /// As the constructor, but empty if there is none.
    [[nodiscard]] Node TryFind(const QString& path) const;

    [[nodiscard]] bool IsEmpty() const { return Item() == nullptr; }
    [[nodiscard]] bool Is(const Node& other) const { return Item() == other.Item(); }
    [[nodiscard]] QString Name() const;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void SetShown(bool isShown) const;
    /// Its own flag, whatever its ancestors say.
    [[nodiscard]] bool IsShown() const;
    /// Shown, and so are all its ancestors.
    [[nodiscard]] bool IsVisible() const;

    /// Whether it, and everything in it, takes input.
    void SetInteractable(bool isInteractable) const;
    [[nodiscard]] bool IsInteractable() const;

    /// Its centre, from its parent's centre. Only an item without anchors can be moved.
    [[nodiscard]] Point Position() const;
    void SetPosition(Point position) const;
    /// Its centre, from the centre of the canvas.
    [[nodiscard]] Point WorldPosition() const;
    void SetWorldPosition(Point position) const;
    /// Converts between the canvas and the space that this node's children are placed in.
    [[nodiscard]] Point ToWorld(Point local) const;
    [[nodiscard]] Point ToLocal(Point world) const;

    [[nodiscard]] Size GetSize() const;
    /// Keeps the centre where it is.
    void SetSize(Size size) const;
    [[nodiscard]] double Scale() const;
    void SetScale(double scale) const;
    /// A further, sideways scale about the centre: a card turning over.
    [[nodiscard]] double ScaleX() const;
    void SetScaleX(double scale) const;
    /// In degrees, anticlockwise.
    [[nodiscard]] double Rotation() const;
    void SetRotation(double degrees) const;
    /// Of the node and everything in it, as a group.
    [[nodiscard]] double Alpha() const;
    void SetAlpha(double alpha) const;

    [[nodiscard]] Node Parent() const;
    /// Makes it the last child of `parent`.
    void SetParent(const Node& parent, Keep keep) const;
    /// A copy, in order, hidden ones included.
    [[nodiscard]] std::vector<Node> Children() const;
    /// Among siblings of equal draw order, later ones are drawn on top; a Row or Grid lays them out in this order.
    void SetSiblingIndex(int index) const;
    void SetDrawOrder(int order) const;
    /// Takes it out of the scene at once. What a `Template` or `Pool` made is despawned instead.
    void Remove() const;

    /// Writes a QML property, replacing its binding. Throws a SceneError if there is no such property.
    void Set(const char* property, const QVariant& value) const;
    /// The same, but leaves out a write that would change nothing, for a property whose setter does nothing more than
    /// store the value. Worth it for what is set at every frame.
    void SetIfChanged(const char* property, const QVariant& value) const;
    [[nodiscard]] QVariant Get(const char* property) const;
    /// The item that a property of type Item holds; empty if it holds none.
    [[nodiscard]] Node GetNode(const char* property) const;

    /// For the engine and the test driver. Null when empty.
    [[nodiscard]] QQuickItem* Item() const;
    /// "AndroidPoker/seat3/nameText", for messages.
    [[nodiscard]] QString Path() const;

private:
    QPointer<QObject> _item;
};

/// The parts named "seat0", "seat1" and so on, as many as the scene has: `Numbered<Button> _seats{*this, "seat"};`
template <class Part>
class Numbered {
public:
    /// `extra` goes to each part's constructor, after its parent and name.
    template <class Parent, class... Extra>
    Numbered(Parent& parent, const QString& stem, Extra&... extra) {
        do
            _parts.emplace_back(parent, stem + QString::number(Count()), extra...);
        while (!parent.TryFind(stem + QString::number(Count())).IsEmpty());
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_parts.size()); }
    [[nodiscard]] bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Throws std::out_of_range for a number that the scene does not have.
    Part& operator[](int index) { return _parts.at(static_cast<std::size_t>(index)); }
    const Part& operator[](int index) const { return _parts.at(static_cast<std::size_t>(index)); }

    auto begin() { return _parts.begin(); }
    auto end() { return _parts.end(); }
    auto begin() const { return _parts.begin(); }
    auto end() const { return _parts.end(); }

private:
    std::deque<Part> _parts;
};

} // namespace Nimbra

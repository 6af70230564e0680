#pragma once

#include "engine/scene/Spawner.h"

#include <map>

namespace Nimbra {

/// A QML `RecyclingList`: however many entries it has, only the rows in view exist.
template <class Row>
class RecyclingList : public Component {
public:
    using Component::Component;
    using Binder = std::function<void(Row& row, int index)>;

    /// Shows `count` entries from the top. `bind` fills a row for an entry; it is given rows that showed others.
    void SetEntries(int count, Binder bind) {
        _count = count;
        _bind = std::move(bind);
        Set("count", count);
        Set("contentY", 0);
        Rebind();
    }

    /// Fills the rows in view again, where they are.
    void Rebind() {
        _pool.DespawnAll();
        _rows.clear();
        FollowScrolling();
    }

    [[nodiscard]] int EntryCount() const { return _count; }
    [[nodiscard]] int RowCount() const { return _pool.Count(); }

private:
    void OnUpdate() override { FollowScrolling(); }

    void FollowScrolling() {
        constexpr int spareRows = 2; // A fling moves the view between two frames.
        const double rowHeight = Get("rowHeight").toDouble();
        const double top = Get("contentY").toDouble();
        const int first = std::max(0, static_cast<int>(top / rowHeight) - spareRows);
        const int end = std::min(_count, static_cast<int>((top + GetSize().Height) / rowHeight) + 1 + spareRows);
        std::erase_if(_rows, [&](const auto& entry) {
            const bool isOutOfView = entry.first < first || entry.first >= end;
            if (isOutOfView)
                entry.second.Despawn();
            return isOutOfView;
        });
        for (int index = first; index < end; ++index) {
            if (_rows.contains(index))
                continue;
            Row& row = *(_rows[index] = _pool.Spawn(_content));
            row.SetSize({_content.GetSize().Width, rowHeight});
            row.SetPosition({0, -(index + 0.5) * rowHeight});
            _bind(row, index);
        }
    }

    Node _content{*this, "listRows"};
    Pool<Row> _pool{*this, "rowTemplate"};
    std::map<int, Handle<Row>> _rows;
    Binder _bind;
    int _count = 0;
};

} // namespace Nimbra

#pragma once
// The virtualised grid that the level and chapter lists share: one light slot per entry, real
// cells only in the slots of the visible rows, and the cells that leave the view kept in a pool
// (last in, first out) for the slots that come into view.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "engine/ui/rect_transform.h"

namespace bm {

class GridLayoutGroup;
class ScrollRect;

// A slot of a grid; holds a cell while its row is in view. A cell taken out of a slot goes to
// the scene root, where it is neither laid out nor drawn.
template <class Cell>
class CellSlot : public Component {
public:
    Cell* Element() const { return element.Get(); }
    void SetElement(Cell* cell) {
        if (element.Get() == cell) return;
        if (Cell* held = element.Get()) held->transform().SetParent(nullptr, false);
        element = cell;
        if (cell) cell->transform().SetParent(&transform(), false);
    }

private:
    Weak<Cell> element;
};

// The scroll view's measurements a list reads at each scroll change.
struct ScrollMetrics {
    float viewportHeight = 0;
    float offset = 0;  // the content's anchored y: 0 at the top, growing as the list scrolls
    float contentHeight = 0;

    static ScrollMetrics Of(const ScrollRect* scrollRect, const RectTransform* content);
};

// Rows and columns of a grid layout; a missing grid counts as one column of height 1.
float GridRowHeight(const GridLayoutGroup* grid);
int GridColumns(const GridLayoutGroup* grid);

// The half-open range of rows in view, the top padding taken off the offset first.
struct VisibleRows {
    int min = 0;
    int max = 0;

    static VisibleRows Of(const ScrollMetrics& m, float topPadding, float rowHeight);
};

template <class Cell, class Slot>
class CellGrid {
public:
    using Fill = std::function<void(Cell&, int index)>;

    const std::vector<Weak<Slot>>& Slots() const { return slots; }
    int MinCellIndex() const { return minCellIndex; }
    int MaxCellIndex() const { return maxCellIndex; }
    size_t PoolSize() const { return pool.size(); }

    // A slot for the next entry, under parent; false when the template holds no slot.
    bool AddSlot(const std::string& slotPrefab, Transform* parent) {
        GameObject* made = Templates::Instantiate(slotPrefab, parent);
        Slot* slot = made ? made->GetComponent<Slot>() : nullptr;
        if (!slot) {
            Log::Error("list: no grid slot in template " + slotPrefab);
            if (made) World::Get().Destroy(made);
            return false;
        }
        slots.emplace_back(slot);
        return true;
    }

    // Moves the live window to the rows in view: cells of rows that left go to the pool, the
    // slots that came into view take cells, and every live cell is filled again.
    void Update(VisibleRows rows, int columns, const std::string& cellPrefab, const Fill& fill) {
        int a = std::max(rows.min * columns, 0);
        int b = rows.max * columns;
        if (a == minCellIndex && b == maxCellIndex) return;
        for (int i = minCellIndex; i < std::min(a, maxCellIndex); ++i) Recycle(i);
        for (int i = std::max(b, minCellIndex); i < maxCellIndex; ++i) Recycle(i);
        int count = static_cast<int>(slots.size());
        for (int i = a; i < b && i < count; ++i) {
            if (!slots[i]) continue;
            Cell* cell = slots[i]->Element();
            if (i < minCellIndex || i >= maxCellIndex || !cell) cell = Take(i, cellPrefab);
            if (cell) fill(*cell, i);
        }
        minCellIndex = a;
        maxCellIndex = b;
    }

    // Destroys every slot with the cell it holds and every pooled cell, and empties the window.
    void DestroyAll() {
        World& world = World::Get();
        auto destroy = [&world](GameObject* o) {
            if (!world.IsDestroyPending(o)) world.Destroy(o);
        };
        for (auto& slot : slots)
            if (slot) destroy(slot->gameObject());
        // Pooled cells hang at the scene root, outside every slot.
        for (auto& cell : pool)
            if (cell) destroy(cell->gameObject());
        slots.clear();
        pool.clear();
        minCellIndex = maxCellIndex = 0;
    }

private:
    void Recycle(int i) {
        if (i < 0 || i >= static_cast<int>(slots.size()) || !slots[i]) return;
        Cell* cell = slots[i]->Element();
        if (!cell) return;
        pool.emplace_back(cell);
        slots[i]->SetElement(nullptr);
    }

    Cell* Take(int i, const std::string& cellPrefab) {
        Slot* slot = slots[i].Get();
        Cell* cell = nullptr;
        while (!cell && !pool.empty()) {
            cell = pool.back().Get();
            pool.pop_back();
        }
        if (cell) {
            cell->transform().SetParent(&slot->transform(), false);
            if (auto* r = RectTransform::Of(cell->gameObject())) r->SetAnchoredPosition({0, 0});
        } else {
            GameObject* made = Templates::Instantiate(cellPrefab, &slot->transform());
            cell = made ? made->GetComponent<Cell>() : nullptr;
            if (!cell) {
                Log::Error("list: no cell in template " + cellPrefab);
                if (made) World::Get().Destroy(made);
            }
        }
        slot->SetElement(cell);
        return cell;
    }

    std::vector<Weak<Slot>> slots;
    std::vector<Weak<Cell>> pool;
    int minCellIndex = 0;
    int maxCellIndex = 0;
};

}  // namespace bm

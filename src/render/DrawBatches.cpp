/*
 * Joins neighbouring draws of one mesh and pattern into runs, after regrouping them when their
 * order is free to change. The regrouping rewrites the caller's span and the batches hold indices
 * into it, so the draws must keep their new order while the batches are used.
 */
#include "render/DrawBatches.h"

#include <algorithm>
#include <unordered_map>

namespace mr {

namespace {

bool SameKind(const MeshDraw& a, const MeshDraw& b) {
    return a.Mesh == b.Mesh && a.Pattern == b.Pattern;
}

// The groups' order: each draw gets the rank of the first draw of its kind.
void GroupByKind(std::span<MeshDraw> draws) {
    // Patterns are searched linearly within a mesh, so they need only equality and no hash.
    std::unordered_map<const GpuMesh*, std::vector<std::pair<MeshPattern, size_t>>> firsts;
    std::vector<size_t> rank(draws.size());
    size_t groups = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        auto& kinds = firsts[draws[i].Mesh];
        auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [&](const auto& k) { return k.first == draws[i].Pattern; });
        if (found == kinds.end()) {
            kinds.emplace_back(draws[i].Pattern, groups);
            rank[i] = groups++;
        } else {
            rank[i] = found->second;
        }
    }
    std::vector<size_t> order(draws.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Kinds A B A C B get ranks 0 1 0 2 1 and the order 0 2 1 4 3, giving batches of 2, 2 and 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rank[a] < rank[b]; });
    // Gathered in a separate vector because writing straight into the span would overwrite draws
    // still to be moved.
    std::vector<MeshDraw> grouped;
    grouped.reserve(draws.size());
    for (size_t i : order) {
        grouped.push_back(draws[i]);
    }
    std::copy(grouped.begin(), grouped.end(), draws.begin());
}

}  // namespace

std::vector<DrawBatch> BatchDraws(std::span<MeshDraw> draws, bool seeThrough) {
    if (!seeThrough) {
        GroupByKind(draws);
    }
    std::vector<DrawBatch> batches;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!batches.empty() && SameKind(draws[batches.back().First], draws[i])) {
            ++batches.back().Count;
        } else {
            batches.push_back({i, 1});
        }
    }
    return batches;
}

}  // namespace mr

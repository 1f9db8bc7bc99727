/*
 * Checks how components are found by type on an object, below it, above it and across a world, and
 * how required parts are reported when absent. The fixture builds a fresh tree for each test, and
 * the tests then add, move, switch off or destroy parts of it and compare the returned pointers
 * with the ones kept from construction. Activity decides which objects a search visits, so several
 * tests change flags between two otherwise equal searches. Destruction takes effect at the end of
 * a frame, which is why a frame is run before checking that something is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Probes.h"

namespace mr {
namespace {

using test::ProbeKind;
using test::ProbeSubKind;

// A tree with a kind at chosen places:
//   Root
//   +- A          (kind)
//   |  +- A1      (sub-kind)
//   +- B
//      +- B1      (kind)
class LookupTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order: the world must come first, parents before
    // their children, and the objects before the components added to them.
    World world;
    SceneObject* root = world.CreateObject("Root");
    SceneObject* a = world.CreateObject("A", root);
    SceneObject* a1 = world.CreateObject("A1", a);
    SceneObject* b = world.CreateObject("B", root);
    SceneObject* b1 = world.CreateObject("B1", b);
    ProbeKind* kindA = a->AddComponent<ProbeKind>();
    ProbeSubKind* subA1 = a1->AddComponent<ProbeSubKind>();
    ProbeKind* kindB1 = b1->AddComponent<ProbeKind>();
};

TEST_F(LookupTest, BaseClassFindsDerivedKindAndDerivedDoesNotFindBase) {
    EXPECT_EQ(a1->GetComponent<ProbeKind>(), subA1);
    EXPECT_EQ(a->GetComponent<ProbeSubKind>(), nullptr);
    EXPECT_EQ(a1->GetComponent<Component>(), subA1);
    // The list follows the tree, not the order of creation: A, then A1 below it, then B1.
    auto all = root->GetComponentsInChildren<ProbeKind>();
    EXPECT_EQ(all, (std::vector<ProbeKind*>{kindA, subA1, kindB1}));
}

TEST_F(LookupTest, RequireComponentTakesItsOwnObjectsOrNamesWhatIsMissing) {
    EXPECT_EQ(&subA1->RequireComponent<ProbeKind>(), subA1);
    try {
        // The search does not go down the tree: A1 holds a ProbeSubKind, but A itself does not, so
        // this must throw.
        kindA->RequireComponent<ProbeSubKind>();  // only its child has one
        FAIL() << "a missing component was not reported";
    } catch (const std::logic_error& e) {
        // The message carries the kind of the asking component and the full path of its object, so
        // it can be traced in a large scene.
        EXPECT_STREQ(e.what(), "ProbeKind on \"Root/A\" needs a ProbeSubKind on the same object");
    }
}

TEST_F(LookupTest, RequireTakesASetReferenceOrNamesTheEmptyField) {
    ObjectRef<ProbeKind> set(kindB1);
    EXPECT_EQ(&kindA->Require(set, "_target"), kindB1);
    auto shared = std::make_shared<int>(7);
    EXPECT_EQ(kindA->Require(shared, "_config"), 7);

    // Empty, or its target destroyed since: both read as missing.
    ObjectRef<ProbeKind> empty;
    world.Destroy(b1);
    // Destroy only marks the object; the frame's end frees it, and from then on the reference
    // called set reads as empty.
    world.Frame(1.0f / 60.0f);
    for (const ObjectRef<ProbeKind>* ref : {&empty, &set}) {
        try {
            subA1->Require(*ref, "_target");
            FAIL() << "an empty reference was not reported";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "ProbeSubKind on \"Root/A/A1\" has no _target");
        }
    }
    EXPECT_THROW(kindA->Require(std::shared_ptr<int>(), "_config"), std::logic_error);
}

TEST_F(LookupTest, InChildrenIsDepthFirstWithItselfFirst) {
    // Depth first: all of A's subtree before B, so A1 (deeper) comes before B (shallower).
    auto* onB = b->AddComponent<ProbeSubKind>();
    // B now holds a ProbeSubKind at depth one, and still A1 at depth two wins because A's subtree
    // is finished first.
    EXPECT_EQ(root->GetComponentInChildren<ProbeSubKind>(), subA1);
    // Itself first: B's own before B1's, Root's own before any child's.
    EXPECT_EQ(b->GetComponentInChildren<ProbeKind>(), onB);
    auto* own = root->AddComponent<ProbeKind>();
    EXPECT_EQ(root->GetComponentInChildren<ProbeKind>(), own);
}

TEST_F(LookupTest, InChildrenSkipsInactiveObjectsUnlessAsked) {
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<ProbeKind>(), kindB1);
    EXPECT_EQ(root->GetComponentInChildren<ProbeKind>(true), kindA);
    // The starting object is subject to the same rule: A is inactive, so its own kind is not
    // returned either.
    EXPECT_EQ(a->GetComponentInChildren<ProbeKind>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<ProbeKind>(), (std::vector<ProbeKind*>{kindB1}));
    // With inactive objects included, the three kinds of the fixture are back: A, A1 and B1.
    EXPECT_EQ(root->GetComponentsInChildren<ProbeKind>(true).size(), 3u);
    // A disabled component on an active object is still found (enabled is not activity).
    kindB1->SetEnabled(false);
    EXPECT_EQ(root->GetComponentInChildren<ProbeKind>(), kindB1);
}

TEST_F(LookupTest, ActivityFollowsTheOwnFlagAndEveryAncestorThroughMoves) {
    a->SetActive(false);
    EXPECT_FALSE(a1->ActiveInHierarchy());
    EXPECT_TRUE(a1->ActiveSelf());
    // A1's own flag was never changed, so the move alone makes it active.
    a1->SetParent(b);  // out from under the inactive object
    EXPECT_TRUE(a1->ActiveInHierarchy());
    EXPECT_EQ(root->GetComponentInChildren<ProbeSubKind>(), subA1);
    b1->SetParent(a);  // and in under it, with a subtree of its own
    SceneObject* deep = world.CreateObject("Deep", b1);
    EXPECT_FALSE(deep->ActiveInHierarchy());
    // Switching Root off before A on shows that one inactive ancestor is enough: A's flag is true
    // again, yet Deep stays inactive until Root returns.
    root->SetActive(false);
    a->SetActive(true);
    EXPECT_FALSE(deep->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(deep->ActiveInHierarchy());
    // A is active again and comes before B among Root's children, so its kind is the first one
    // met.
    EXPECT_EQ(world.FindFirstActive<ProbeKind>(), kindA);
}

TEST_F(LookupTest, InParentStartsAtItselfAndTakesTheNearestAncestor) {
    auto* top = root->AddComponent<ProbeKind>();
    EXPECT_EQ(a1->GetComponentInParent<ProbeKind>(), subA1);
    EXPECT_EQ(a1->GetComponentInParent<ProbeSubKind>(), subA1);
    EXPECT_EQ(b1->GetComponentInParent<ProbeSubKind>(), nullptr);
    EXPECT_EQ(b1->GetComponentInParent<ProbeKind>(), kindB1);  // nearer than Root's
    // B has no kind of its own, so the search climbs one step to Root.
    EXPECT_EQ(b->GetComponentInParent<ProbeKind>(), top);
    EXPECT_EQ(kindB1->GetComponentInParent<ProbeKind>(), kindB1);
}

TEST_F(LookupTest, FindFirstActiveGoesInHierarchyOrderOverActiveObjects) {
    SceneObject* second = world.CreateObject("SecondRoot");
    auto* later = second->AddComponent<ProbeSubKind>();
    EXPECT_EQ(world.FindFirstActive<ProbeKind>(), kindA);
    EXPECT_EQ(world.FindFirstActive<ProbeSubKind>(), subA1);
    root->SetActive(false);
    // With Root off, the whole first tree is passed over and the search reaches the second root,
    // whose sub-kind counts as a ProbeKind.
    EXPECT_EQ(world.FindFirstActive<ProbeKind>(), later);
    second->SetActive(false);
    EXPECT_EQ(world.FindFirstActive<ProbeKind>(), nullptr);
    // Both roots are inactive here; passing true still yields the three kinds of the fixture plus
    // the one on SecondRoot.
    EXPECT_EQ(world.FindAll<ProbeKind>(true).size(), 4u);
}

TEST_F(LookupTest, DestroyedComponentsAreNotFoundOnceGone) {
    world.Destroy(kindA);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(root->GetComponentInChildren<ProbeKind>(), subA1);
    EXPECT_EQ(a->GetComponent<ProbeKind>(), nullptr);
}

}  // namespace
}  // namespace mr

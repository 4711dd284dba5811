// The transform's change notice: which changes mark an object, and what of the tree under and
// around it reads as changed.
#include "EngineFixture.h"

#include "engine/Transform.h"

#include <functional>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The tree under test: moved has child, child has grandchild, and moved shares the parent other
// with sibling. A change to moved therefore has two levels below it that must read as changed, and
// a parent and a sibling that must not.
class TransformChange : public enginetest::EngineTest {
protected:
    TransformChange() {
        other = GameObject::Create("other");
        moved = GameObject::Create("moved");
        moved->transform().SetParent(&other->transform());
        child = GameObject::Create("child", moved);
        grandchild = GameObject::Create("grandchild", child);
        sibling = GameObject::Create("sibling", other);
    }
    GameObject* other = nullptr;
    GameObject* moved = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* sibling = nullptr;
};

TEST_F(TransformChange, EveryKindOfChangeMarksTheObjectAndItsSubtreeOnly) {
    struct Case {
        const char* name;
        // The second argument is used by the two cases that set a new parent; the others leave it
        // alone.
        std::function<void(GameObject*, GameObject*)> change;  // of the moved object, given another root
    };
    const Case cases[] = {
        {"local position", [](GameObject* o, GameObject*) { o->transform().SetLocalPosition({1, 2, 0}); }},
        {"local rotation", [](GameObject* o, GameObject*) { o->transform().SetLocalRotation(30); }},
        {"local scale", [](GameObject* o, GameObject*) { o->transform().SetLocalScale({2, 2, 1}); }},
        {"world position", [](GameObject* o, GameObject*) { o->transform().SetPosition({-3, 1, 0}); }},
        {"world rotation", [](GameObject* o, GameObject*) { o->transform().SetRotation(-45); }},
        {"translation", [](GameObject* o, GameObject*) { o->transform().Translate({0.5f, 0, 0}); }},
        {"parent, world place kept", [](GameObject* o, GameObject* root) { o->transform().SetParent(&root->transform(), true); }},
        {"parent, local place kept", [](GameObject* o, GameObject* root) { o->transform().SetParent(&root->transform(), false); }},
        {"parent, none", [](GameObject* o, GameObject*) { o->transform().SetParent(nullptr); }},
        {"switched off", [](GameObject* o, GameObject*) { o->SetActive(false); }},
        {"switched off and on", [](GameObject* o, GameObject*) {
             o->SetActive(false);
             o->SetActive(true);
         }},
    };
    // The cases share one tree. Position, rotation and scale carry over from case to case, so each
    // case has to set something that differs from what the ones before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root");
        root->transform().SetLocalPosition({4, 4, 0});
        // Read after root is created and placed. Read any earlier, root's own placing could count
        // as newer and fail the check that root is unmarked.
        const uint64_t before = Transform::ChangeCount();
        c.change(moved, root);
        EXPECT_GT(Transform::ChangeCount(), before);
        // LatestChange takes in the objects above, so child and grandchild see the mark that sits
        // on moved; changeSerial, checked next, is the object's own mark.
        for (GameObject* o : {moved, child, grandchild}) EXPECT_GT(o->transform().LatestChange(), before) << o->name;
        EXPECT_LE(child->transform().changeSerial(), before) << "the subtree reads the change, it is not marked";
        // A mark does not travel upwards to other or sideways to sibling, and root is not marked
        // by gaining moved as a child.
        for (GameObject* o : {other, sibling, root}) EXPECT_LE(o->transform().LatestChange(), before) << o->name;
        // Undoes the switched off and parent cases. The parent is set back before root is
        // destroyed, because two of the cases leave moved under root.
        moved->SetActive(true);
        moved->transform().SetParent(&other->transform(), false);
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(TransformChange, SettingWhatIsAlreadyThereMarksNothing) {
    moved->transform().SetLocalPosition({1, 1, 0});
    moved->transform().SetLocalRotation(10);
    moved->transform().SetLocalScale({3, 3, 1});
    // The first three setters may mark moved, so the count is read after them; the same values
    // given again must leave it where it is.
    const uint64_t before = Transform::ChangeCount();
    moved->transform().SetLocalPosition({1, 1, 0});
    moved->transform().SetLocalRotation(10);
    moved->transform().SetLocalScale({3, 3, 1});
    // Takes the world position through the parent and back. The result must match the local
    // position already held, or the write would count as a change.
    moved->transform().SetPosition(moved->transform().position());
    moved->transform().SetParent(&other->transform());
    moved->SetActive(true);
    EXPECT_EQ(Transform::ChangeCount(), before);
    EXPECT_LE(grandchild->transform().LatestChange(), before);
}

}  // namespace

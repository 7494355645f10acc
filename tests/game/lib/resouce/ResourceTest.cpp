/*
 * Runs the resource loader over a few assets and an id table written for the test, and keeps every
 * answer together with the frame it came in. Each load is given the delegate from Note, and Frame
 * moves the engine on, so a test can tell an answer given inside the call from one that had to
 * wait. Nodes are then followed through the pool: handed back, taken again, topped up and cleared.
 * The last test leaves this setup aside and loads from the shipped table with a runtime of its
 * own.
 */
#include "game/data/KivJsonRes.h"
#include "game/lib/resouce/KivResource.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

class ResourceProbe : public Component {
 public:
  void Describe(Fields& fields) override {
    // The list belongs to this one instance, so a copy that goes through the pool keeps the record
    // of its earlier calls.
    fields.Method("Init", [this](const std::string& param) { inits.push_back(param); });
  }
  std::vector<std::string> inits;
};
REGISTER_COMPONENT(ResourceProbe);

constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

class ResourceTest : public EngineTest {
 protected:
  ResourceTest() {
    WriteAsset("pic/a.svg", kPicture);
    WriteAsset("atlas/shell.svg", kPicture);
    WriteAsset("tpl/crate.json", R"({"ResourceProbe": {}})");
    // Row 2 loads a template: its frame names the component to initialise and its param is what
    // Init receives. Row 4 names a folder as the atlas and a file in it as the frame.
    KivJsonRes().Init(R"({"datas": [
        {"id": 1, "type": 7, "file": "pic/a"},
        {"id": 2, "type": 3, "file": "tpl/crate", "frame": "ResourceProbe", "param": "p1"},
        {"id": 3, "type": 1, "file": "pic/a"},
        {"id": 4, "type": 2, "file": "atlas", "frame": "shell"}]})");
  }

  // Each answer, with the frame it came in.
  struct Answer {
    KivLoadedAsset asset;
    int frame = 0;
  };
  // The frame is read when the answer arrives, not when the load is asked for. The delegate holds
  // the fixture's address, so it must not be called after the test has ended.
  KivLoadAsyncDelegate Note() {
    return [this](const KivLoadedAsset& asset) { answers.push_back({asset, frame}); };
  }
  void Frame() {
    Frames();
    // The counter goes up after the engine has run: an answer that comes during the first call is
    // noted as 0, one during the second as 1.
    ++frame;
  }

  std::vector<Answer> answers;
  int frame = 0;
};

TEST_F(ResourceTest, AnswersFromTheCachesAndByKind) {
  KivResource::LoadResurce(3, Note());
  Frame();
  KivResource::LoadResurce(3, Note());
  EXPECT_EQ(answers.size(), 1u);  // a cached sprite still comes in the next frame
  Frame();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[0].asset.sprite, nullptr);
  EXPECT_EQ(answers[1].asset.sprite, answers[0].asset.sprite);
  // An answer given inside the second call would carry 1 as well, so it is the size check made
  // before Frame that proves the wait.
  EXPECT_EQ(answers[1].frame, 1);

  answers.clear();
  KivResource::LoadResurce(4, Note());
  Frame();
  KivResource::LoadResurce(4, Note());  // a cached atlas answers within the call
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].frame, frame);
  EXPECT_NE(answers[1].asset.sprite, nullptr);
  EXPECT_EQ(answers[1].asset.resId, 4);
  EXPECT_EQ(answers[1].asset.type, KivResourceType::Atlas);
  KivResource::LoadResurce("atlas", "nothing", KivResourceType::Atlas, Note());
  // The answer before this one has a sprite, so an empty one at the back must come from the
  // unknown frame name.
  EXPECT_EQ(answers.back().asset.sprite, nullptr);

  answers.clear();
  KivResource::LoadResurce(1, Note());  // textures have no loader by id
  KivResource::LoadResurce(99, Note());
  KivResource::LoadResurce("tpl/crate", "crate", KivResourceType::LightData, Note());
  KivResource::LoadResurce("tpl/crate", "crate", KivResourceType::ResNode, Note());
  // Three of the four requests are refused within their calls; the ResNode request is the one
  // still open until the next frame.
  ASSERT_EQ(answers.size(), 3u);
  for (const Answer& answer : answers) EXPECT_EQ(answer.asset.type, KivResourceType::Unknown);
  EXPECT_EQ(answers[0].asset.resId, 1);
  // An id without a row is not echoed, whereas id 1 has a row and is reported although nothing can
  // load it.
  EXPECT_EQ(answers[1].asset.resId, std::nullopt);
  Frame();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[3].asset.type, KivResourceType::Node);
  EXPECT_EQ(answers[3].asset.node, nullptr);
}

TEST_F(ResourceTest, TemplatesArePooledAndInitialised) {
  KivResource::LoadResurce(2, Note());
  Frame();
  ASSERT_EQ(answers.size(), 1u);
  Node* first = answers[0].asset.node;
  ASSERT_NE(first, nullptr);
  // The name comes from the last part of tpl/crate, not from the row's frame, and it is also the
  // key of the pool below.
  EXPECT_EQ(first->name, "crate");
  EXPECT_EQ(first->GetComponent<ResourceProbe>()->inits, std::vector<std::string>{"p1"});

  KivResource::AddNode(first);
  EXPECT_FALSE(first->IsActive());
  KivResource::LoadResurce(2, Note());  // a loaded template answers at once, with the pooled copy
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].asset.node, first);
  EXPECT_TRUE(first->IsActive());
  // Two entries show that the same component was initialised again; a new copy would hold a single
  // p1.
  EXPECT_EQ(first->GetComponent<ResourceProbe>()->inits, (std::vector<std::string>{"p1", "p1"}));

  KivResource::AddNode(first);
  // The number is the size the pool should reach, not how many to add: with first already in it, 2
  // gives 2, then 5 gives 5, and 3 takes nothing away.
  KivResource::CloneNodeFromID("crate", 2);
  EXPECT_EQ(KivResource::GetNodeCount("crate"), 2);
  KivResource::CloneNodeFromID("crate", 5);
  EXPECT_EQ(KivResource::GetNodeCount("crate"), 5);
  KivResource::CloneNodeFromID("crate", 3);
  EXPECT_EQ(KivResource::GetNodeCount("crate"), 5);
  EXPECT_EQ(KivResource::GetNode("crate"), first);  // oldest first

  KivResource::ClearResource();
  EXPECT_EQ(KivResource::GetNode("crate"), nullptr);
  EXPECT_EQ(KivResource::GetNodeCount("crate"), 0);
  // With the last argument true the answer carries the template, and GetNode can serve the name
  // again although the test has put no node back.
  KivResource::LoadResurce("tpl/crate", "crate", KivResourceType::Node, Note(), true);
  Frame();
  EXPECT_NE(answers.back().asset.nodeTemplate, nullptr);
  EXPECT_NE(KivResource::GetNode("crate"), nullptr);
}

TEST_F(ResourceTest, AMissingFileAnswersWithNothingOfItsKind) {
  KivResource::LoadResurce("pic/none", "", KivResourceType::Sprite, Note());
  KivResource::LoadResurce("tpl/none", "none", KivResourceType::Node, Note());
  KivResource::LoadJson("data/none", Note());
  KivResource::LoadDialog("dialog/none", Note());
  Frame();
  // The checks below go by index, so they also need the answers to come in the order of the
  // requests.
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0].asset.type, KivResourceType::Sprite);
  EXPECT_EQ(answers[0].asset.sprite, nullptr);
  EXPECT_EQ(answers[1].asset.node, nullptr);
  EXPECT_EQ(answers[2].asset.text, std::nullopt);
  EXPECT_EQ(answers[3].asset.type, KivResourceType::Node);
  EXPECT_EQ(answers[3].asset.node, nullptr);
  EXPECT_EQ(KivResource::LoadData("data/none"), std::nullopt);
}

TEST(ShippedResourceTest, TheRoomPicturesAndTheGreyMaterialLoad) {
  // Declared first and so destroyed last, after the sprites and the material the test holds.
  engine::Runtime runtime;
  KivJsonRes().Init(Assets::ReadText("data/res").value());
  std::vector<SpritePtr> pictures;
  for (const int id : {3000, 3001}) {
    // The delegate writes to a local by reference, so the frame that delivers the answers has to
    // run inside this test.
    KivResource::LoadResurce(id, [&](const KivLoadedAsset& asset) { pictures.push_back(asset.sprite); });
  }
  runtime.Frame();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(pictures[0], nullptr);
  EXPECT_NE(pictures[1], nullptr);
  EXPECT_NE(pictures[0], pictures[1]);

  // Disabled pictures are greyed with resource 71000.
  std::shared_ptr<Material> grey;
  KivResource::LoadResurce(71000, [&](const KivLoadedAsset& asset) { grey = asset.material; });
  runtime.Frame();
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->shader, Shader::Grey);
}

}  // namespace
}  // namespace KivFramework

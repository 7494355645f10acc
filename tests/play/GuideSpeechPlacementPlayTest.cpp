// Where the guide's speech and arrow stand on screens of several shapes, wide and upright, in the running
// game, at every step of every guide: the speech box, the speaker's head and the tail keep off every button
// of the screens and dialogs below, off what the step points at, off the cells that its finger drags between
// or taps or that hold the chosen tile its text talks about, off the hand all along its way, and off what
// its text names; the tail points toward the target; the arrow keeps off the texts and buttons around its
// target. What is kept off is read from the scripted player's list of what shows, not from the game's own
// lists. With DRIFTWOOD_GUIDE_SHOTS naming a folder, every step is also drawn there, in the language of
// DRIFTWOOD_GUIDE_LANG (English by default).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/board/KivUIMergeMap.h"
#include "game/data/KivJsonGuide.h"
#include "game/guide/KivUIGuide.h"
#include "support/PlayTest.h"
#include "support/Rects.h"

namespace {

using namespace KivFramework;
using engine::Json;
using engine::Rect;
using engine::Scenes;
using engine::Vec2;

constexpr float kTolerance = 1.5f;  // pixels lost to rounding, here and in the list of what shows
constexpr int kHandLooks = 8;       // times the moving hand is looked at while a step shows
constexpr char kSpeech[] = "dialog_guide(Clone)/frame/box";
constexpr char kArrow[] = "guide_layer/guide/arrow";
constexpr char kHand[] = "guide_finger/hand";
constexpr char kSpotlightHand[] = "guide_layer/guide/finger/hand";
constexpr char kDialogs[] = "canvas/ui/";  // the dialogs, the speech and the tutorial's layer among them
constexpr char kScreens[] = "canvas/";     // the interface; the room below takes taps too
constexpr char kCells[] = "canvas/board/board/area/layout/";  // the board's cells, which take taps as well
// The layers of the dialogs below the speech, whose buttons it keeps off too.
constexpr const char* kDialogsBelow[] = {"canvas/ui/layerDialog/layerNormal/",
                                         "canvas/ui/layerDialog/layerPop/"};

struct Shown {
  std::string path;
  Rect rect;
  bool text = false;
  bool button = false;
};

// What a step asks of the speech beyond its spotlight: the cells its finger drags between or taps, and the
// nodes (path ends) that its text talks about.
struct Step {
  std::string name;
  std::vector<std::pair<int, int>> cells = {};
  std::vector<std::string> names = {};
  // False where the screen leaves no place clear of both what the step points at and every button.
  bool buttonsToo = true;
};

class GuideSpeechPlacementPlayTest : public PlayTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  GuideSpeechPlacementPlayTest() { options.size = GetParam(); }

  // Signs in a player with these guide flags and this save, in the language of the pictures.
  void Start(const std::string& flags, std::string_view save) {
    if (const char* lang = std::getenv("DRIFTWOOD_GUIDE_LANG")) Play(fmt::format("store lang {}", lang));
    Play("store gp_openId P \n store plot 1 \n store board_save_timeP 1767268800 \n store guideP " + flags);
    Play(save);
    Play(kSignInAtHome);
  }
  static std::string AllDoneBut(int once) {
    std::string flags(20, '1');
    flags[static_cast<std::size_t>(once)] = '0';
    return flags;
  }

  // A tap on the speech's backdrop that closes it, where the board, the room and the bars leave room.
  std::string CloseSpeech() const {
    const Vec2 size = GetParam();
    return fmt::format("wait 1 \n tap {},{} \n wait 2", static_cast<int>(size.x * 0.885f),
                       static_cast<int>(size.y * 0.7f));
  }

  std::vector<Shown> ShownNow() {
    std::vector<Shown> shown;
    for (const Json& entry : AskJson("nodes").Items()) {
      const Json& rect = entry["rect"];
      shown.push_back(
          {entry["path"].Or(std::string()),
           Rect{rect[0].As<float>(), rect[1].As<float>(), rect[2].As<float>(), rect[3].As<float>()},
           entry.Has("text"), entry["button"].Or(false)});
    }
    return shown;
  }
  static std::optional<Rect> Find(const std::vector<Shown>& shown, std::string_view end) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (("/" + it->path).ends_with("/" + std::string(end))) return it->rect;
    }
    return std::nullopt;
  }
  // A board cell's rectangle: the cell's middle and one cell's pitch.
  static std::optional<Rect> Cell(int c, int r) {
    KivUIMergeMap* board = KivUIMergeMap::Instance();
    if (board == nullptr) return std::nullopt;
    const auto middle = board->CellScreenPoint(c, r);
    const auto next = board->CellScreenPoint(c == 0 ? 1 : c - 1, r);
    if (!middle || !next) return std::nullopt;
    const float pitch = std::abs(next->x - middle->x);
    return Rect{middle->x - pitch / 2, middle->y - pitch / 2, pitch, pitch};
  }

  // The spotlight's target of the step that shows, from the guide table.
  static std::optional<std::string> TargetPath() {
    const auto* speech = Speech();
    if (speech == nullptr || speech->param == nullptr || speech->param->data.highLight.empty())
      return std::nullopt;
    return speech->param->data.highLight.front().path;
  }
  // The speech shown last: the one before may still be closing.
  static const KivUIGuide* Speech() {
    const engine::Node* layer = Scenes::Find("/canvas/ui/layerDialog/layerWarring");
    if (layer == nullptr) return nullptr;
    const KivUIGuide* last = nullptr;
    for (const engine::Node* child : layer->Children()) {
      const auto* speech = child->GetComponent<KivUIGuide>();
      if (speech != nullptr && !speech->IsClosed()) last = speech;
    }
    return last;
  }

  void Check(const Step& step) {
    SCOPED_TRACE(step.name);
    if (const char* folder = std::getenv("DRIFTWOOD_GUIDE_SHOTS")) {
      const Vec2 size = GetParam();
      Play(fmt::format("shot {}/{}x{}-{}-{}.png", folder, size.x, size.y,
                       std::getenv("DRIFTWOOD_GUIDE_LANG") ? std::getenv("DRIFTWOOD_GUIDE_LANG") : "en",
                       step.name));
    }
    ASSERT_TRUE(IsVisible(std::string(kSpeech) + "/text")) << "no speech";
    const Vec2 size = GetParam();
    const Rect screen{0, 0, size.x, size.y};
    for (int look = 0; look < kHandLooks; ++look) {
      const std::vector<Shown> shown = ShownNow();
      std::vector<std::pair<std::string, Rect>> parts;
      for (const char* part : {"", "/head", "/po"}) {
        const auto rect = Find(shown, std::string(kSpeech) + part);
        ASSERT_TRUE(rect) << "no " << kSpeech << part;
        EXPECT_TRUE(Inside(*rect, screen, kTolerance)) << part << " leaves the screen";
        parts.emplace_back(std::string("speech") + part, *rect);
      }
      std::vector<std::pair<std::string, Rect>> keepOff;
      for (const Shown& one : shown) {
        const bool below = (one.path.starts_with(kScreens) && !one.path.starts_with(kDialogs)) ||
                           std::ranges::any_of(
                               kDialogsBelow, [&](const char* layer) { return one.path.starts_with(layer); });
        // A dialog's backdrop takes a tap anywhere: nothing keeps off it.
        if (step.buttonsToo && one.button && below && !one.path.starts_with(kCells) &&
            !Inside(screen, one.rect, kTolerance))
          keepOff.emplace_back(one.path, one.rect);
      }
      const std::optional<std::string> target = TargetPath();
      std::vector<Vec2> targets;  // at one of which the tail points
      if (target) {
        const auto targetRect = Find(shown, *target);
        ASSERT_TRUE(targetRect) << *target << " does not show";
        keepOff.emplace_back("the target", *targetRect);
        targets.push_back(targetRect->Center());
      }
      if (const auto arrow = Find(shown, kArrow)) {
        keepOff.emplace_back("the arrow", *arrow);
        if (look == 0) ExpectArrowClear(shown, *arrow, target.value_or(""), screen);
      }
      if (const auto hand = Find(shown, kHand)) keepOff.emplace_back("the hand", *hand);
      if (const auto tap = Find(shown, kSpotlightHand)) keepOff.emplace_back("the spotlight's hand", *tap);
      for (const auto& [c, r] : step.cells) {
        const auto cell = Cell(c, r);
        ASSERT_TRUE(cell);
        keepOff.emplace_back(fmt::format("cell {},{}", c, r), *cell);
        if (!target) targets.push_back(cell->Center());
      }
      for (const std::string& name : step.names) {
        const auto named = Find(shown, name);
        ASSERT_TRUE(named) << name << " does not show";
        keepOff.emplace_back(name, *named);
      }
      for (const auto& [part, rect] : parts) {
        for (const auto& [name, other] : keepOff)
          EXPECT_TRUE(Apart(rect, other, kTolerance)) << part << " covers " << name;
      }
      if (look == 0 && !targets.empty()) {
        EXPECT_TRUE(std::ranges::any_of(targets, [&](Vec2 one) {
          return TailToward(parts[0].second, parts[1].second, parts[2].second, one);
        })) << "the tail points away from the target";
      }
      // A target out towards one side of the screen has the speech on that side, near it.
      const float middle = screen.width / 2;
      if (look == 0 && target && std::abs(targets.front().x - middle) > middle / 2) {
        EXPECT_EQ(parts[0].second.Center().x < middle, targets.front().x < middle)
            << "the speech stands across the screen from its target";
      }
      if (!Find(shown, kHand)) break;  // nothing moves
      Play("wait 0.2");
    }
  }

  // The tail stands on the edge of the box that faces a target, as near it across as the box's ends and, on
  // the top edge, the head allow.
  static bool TailToward(const Rect& box, const Rect& head, const Rect& tail, Vec2 target) {
    const Vec2 at = tail.Center();
    const bool above = target.y > box.y + box.height;
    if (above != (at.y > box.Center().y)) return false;
    float low = box.x + 1.5f * tail.width;
    if (above) low = std::max(low, head.x + head.width + tail.width / 2);
    const float nearest = std::clamp(target.x, low, std::max(low, box.x + box.width - 1.5f * tail.width));
    return std::abs(at.x - nearest) <= tail.width;
  }

  // The arrow stands on the screen, beside its target, clear of the texts and buttons around it.
  static void ExpectArrowClear(const std::vector<Shown>& shown, const Rect& arrow, const std::string& target,
                               const Rect& screen) {
    EXPECT_TRUE(Inside(arrow, screen, kTolerance)) << "the arrow leaves the screen";
    for (const Shown& one : shown) {
      if (!one.path.starts_with(kScreens) || one.path.starts_with(kDialogs) || one.path.starts_with(kCells) ||
          !(one.text || one.button))
        continue;
      if (!target.empty() && (one.path.starts_with(target) || target.starts_with(one.path))) continue;
      EXPECT_TRUE(Apart(arrow, one.rect, kTolerance)) << "the arrow covers " << one.path;
    }
  }
};

TEST_P(GuideSpeechPlacementPlayTest, TheFirstGuidesOfANewGame) {
  if (const char* lang = std::getenv("DRIFTWOOD_GUIDE_LANG")) Play(fmt::format("store lang {}", lang));
  Play(kSignInToTheFirstGuide);
  Check({"g12000-welcome"});
  Play(CloseSpeech());
  Check({"g12000-to-board"});
  Play("tap btn_toBoard \n wait 4");
  Check({"g12000-merge", {{3, 3}, {2, 1}}});
  Play("drag cell:3,3 cell:2,1 \n wait 3");
  Check({"g12000-producer", {{4, 2}}});
  Play("tap cell:4,2 \n wait 1 \n tap cell:4,2 \n wait 3");
  Check({"g12000-order"});
  Play("tap order101/btn_ok \n wait 3");
  Check({"g12000-well-done"});
  Play(CloseSpeech());
  // The first decoration's guide follows the first guide.
  ASSERT_EQ(AskJson("stats")["guide"].Or(std::string()), "g12016");
  Check({"g12016-intro"});
  Play(CloseSpeech());
  Check({"g12016-home"});
  Play("tap btn_toMap \n wait 4 \n until dialog_guide(Clone)/frame/box/text 4 \n wait 1");
  Check({"g12016-back-home"});
  Play(CloseSpeech());
  Check({"g12016-areas"});
  Play(CloseSpeech());
  Check({"g12016-the-fireside"});
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 5 \n wait 1");
  Check({"g12016-the-fireplace"});
  Play("tap point/btn_icon \n until buy_btn_get 4 \n wait 1");
  Check({"g12016-restore"});
  Play("tap buy_btn_get \n until btn_2 4 \n wait 1");
  Check({"g12016-looks", {}, {"showcenter/decorate_show"}});
  Play(CloseSpeech());
  Check({"g12016-a-look"});
  Play("tap btn_2 \n wait 2");
  Check({"g12016-keep-it"});
  Play(R"(
    tap btn_yes
    until dialog_plot2(Clone)/content/btn_skip 4
    wait 1
    tap btn_skip
    until dialog_guide(Clone)/frame/box/text 4
    wait 1)");
  Check({"g12016-done"});
  Play(CloseSpeech());
}

TEST_P(GuideSpeechPlacementPlayTest, TheLevelGuidesAndTheTaskCard) {
  Start(AllDoneBut(2), "store levP 1 \n store expP 4 \n store fishP 0 \n store boardP 1102AZ5A1101");
  Play("tap btn_toBoard \n wait 4 \n until order101/btn_ok \n wait 1 \n tap order101/btn_ok \n wait 4");
  Check({"g12001-level"});
  Play("tap topbar/lev \n wait 2");
  Check({"g12001-gifts", {}, {"layout_award/awd0", "layout_award/awd1", "layout_award/awd2"}});
  Play(CloseSpeech());
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

TEST_P(GuideSpeechPlacementPlayTest, TheGuidesAtHome) {
  // Every guide seen but the level-up at home and the task card's.
  Start("11110110111101111111", "store levP 1 \n store expP 5 \n store fishP 20");
  Play(kBuyFireplace);
  Play("wait 1.5");
  Check({"g12007-level"});
  Play("tap topbar/lev \n wait 2");
  Check({"g12007-gifts", {}, {"layout_award/awd0", "layout_award/awd1", "layout_award/awd2"}});
  Play(CloseSpeech());
  if (IsVisible("dialog_level_up(Clone)/content/btn_close"))
    Play("tap dialog_level_up(Clone)/content/btn_close \n wait 1");
  Play("tap btn_back \n until btn_toBoard 5 \n wait 1 \n gm gi=g12012 \n wait 1");
  Check({"g12012-task-card"});
  Play(CloseSpeech());
  Check({"g12012-stages"});
  Play(CloseSpeech());
  Play("gm gi=g12003 \n wait 1");
  Check({"g12003-on-their-own"});
  Play(CloseSpeech());
  Check({"g12003-keep-a-cell"});
  Play(CloseSpeech());
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

TEST_P(GuideSpeechPlacementPlayTest, TheGuidesOfTheBoardsTiles) {
  Start(AllDoneBut(3), "store levP 5 \n store boardP 11001 \n store queueP 11001");
  Play("tap btn_toBoard \n wait 4 \n tap queueTile/Image \n wait 3");
  Check({"g12002-piggy", {{0, 0}, {0, 1}}});
  Play("drag cell:0,0 cell:0,1 \n wait 2");
  Check({"g12002-open", {{0, 1}}});
  Play(CloseSpeech());
}

TEST_P(GuideSpeechPlacementPlayTest, TheFlowerBarrow) {
  std::string flags = AllDoneBut(5);
  flags[4] = '0';
  Start(flags, "store levP 5 \n store boardP 4204A4204");
  Play("tap btn_toBoard \n wait 4 \n drag cell:0,0 cell:0,1 \n wait 2");
  Check({"g12004-barrow", {{0, 1}}});
  Play(CloseSpeech());
  Check({"g12004-keep-a-cell"});
  Play(CloseSpeech());
}

TEST_P(GuideSpeechPlacementPlayTest, TwoStars) {
  // The stars of the merge of the two conches in the corner, and the other in the far corner: on a phone held
  // upright the hand's way across the whole board and the round buttons below it leave the speech no place
  // but over the buttons of the tile's panel.
  Start(AllDoneBut(6), "store levP 5 \n store boardP 1104A1104AZ57A10101");
  Play("tap btn_toBoard \n wait 4 \n drag cell:0,0 cell:0,1 \n wait 3");
  Check({"g12005-stars", {{0, 0}, {9, 5}}, {}, GetParam().x > GetParam().y});
}

TEST_P(GuideSpeechPlacementPlayTest, AnEmptyPail) {
  Start(AllDoneBut(8), "store levP 5 \n store heartP 50 \n store diamondP 0 \n store boardP 1001:0:15:0:1");
  Play("tap btn_toBoard \n wait 4 \n tap cell:0,0 \n wait 0.5 \n tap cell:0,0 \n wait 2");
  Check({"g12008-empty", {{0, 0}}});
  Play(CloseSpeech());
  Check({"g12008-refill"});
  Play("tap btn_speedUp/btn \n wait 2");
  Check({"g12008-next-time", {{0, 0}}});
  Play(CloseSpeech());
}

// A shell, a pail with charges and boxes everywhere else but the last cell, which the pail's next output
// fills.
std::string FullBoardSave() {
  std::string board = "store boardP 1302A1001";
  for (int i = 0; i < 57; ++i) board += "A1301:2";
  return board;
}

TEST_P(GuideSpeechPlacementPlayTest, AFullBoard) {
  Start(AllDoneBut(9), "store levP 5 \n store heartP 50 \n " + FullBoardSave());
  Play("tap btn_toBoard \n wait 4 \n tap cell:0,1 \n wait 0.5 \n tap cell:0,1 \n wait 2");
  Check({"g12009-bag", {{0, 0}}, {"btn_bag"}});
  Play("drag cell:0,0 btn_bag \n wait 2");
  Check({"g12009-bring-back"});
  Play(CloseSpeech());
}

TEST_P(GuideSpeechPlacementPlayTest, AFullBoardAndBag) {
  Start(AllDoneBut(10),
        "store levP 5 \n store heartP 50 \n store bagP 1303A1304A1305A1306 \n " + FullBoardSave());
  Play("tap btn_toBoard \n wait 4 \n tap cell:0,1 \n wait 0.5 \n tap cell:0,1 \n wait 2");
  Check({"g12010-full"});
  Play(CloseSpeech());
  Check({"g12010-pick", {{0, 0}}});
  Play("tap cell:0,0 \n wait 1");
  Check({"g12010-sell"});
  Play("tap btn_sell/btn \n wait 2");
  Check({"g12010-undo"});
  Play(CloseSpeech());
}

TEST_P(GuideSpeechPlacementPlayTest, ABubble) {
  Start(AllDoneBut(11), "store levP 5 \n store diamondP 0 \n store boardP 1101:3:0:0:0:10");
  Play("tap btn_toBoard \n wait 4 \n gm gi=g12011 \n wait 1");
  Check({"g12011-bubble", {{0, 0}}});
  Play("tap cell:0,0 \n wait 1");
  Check({"g12011-pop"});
  Play("tap btn_unlock_bubble/btn \n wait 2");
  Check({"g12011-later", {{0, 0}}});
  Play(CloseSpeech());
}

INSTANTIATE_TEST_SUITE_P(, GuideSpeechPlacementPlayTest,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1024, 768},
                                           Vec2{720, 1560}),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace

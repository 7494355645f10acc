// The shipped tables, followed reference by reference: elements, chains, pictures, prizes, the default board,
// levels, orders, the stories that the decoration tasks name, and their texts in every language; and every
// language key that the templates name, and that the code writes out in a call of a text function.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <span>

#include "game/board/KivMergeMapData.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonBagPrice.h"
#include "game/data/KivJsonGuide.h"
#include "game/data/KivJsonLevel.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivJsonMysteryBox.h"
#include "game/data/KivJsonPlot.h"
#include "game/data/KivJsonRes.h"
#include "game/data/KivJsonTask.h"
#include "game/data/KivUserData.h"
#include "game/guide/KivGuideCommands.h"
#include "game/ui/KivUISwitchRoom.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// Rewards and prizes are keyed either by an element's id or by one of these words.
constexpr const char* kCurrencies[] = {"diamond", "gold", "heart", "exp", "fish", "unheart"};
// These are the names of the top-level entries in the language table. A language added there is
// not checked until it is listed here too.
constexpr const char* kLanguages[] = {"English", "Chinese", "Japanese", "Korean", "German"};

bool IsCurrency(std::string_view key) {
  return std::ranges::find(kCurrencies, key) != std::end(kCurrencies);
}

const KivJsonMergeTileMeta* Element(int id) {
  return KivJsonMergeTile::GetDic().Find(id);
}

// The node at `path` below `node` of a template tree, or null. A name that none of the children has is taken
// for a copy made at run time, such as an order card or an area marker: the rest of the path must then start
// at the root of one of the templates that such copies are made from.
const Json* FindInTemplate(const Json& node, std::span<const std::string> path) {
  // An empty path means that the names have been used up, so the node itself is the target.
  if (path.empty()) return &node;
  for (const Json& child : node["children"].Items()) {
    if (child["name"].Or("") == path.front()) {
      // A child that has the name but lacks the rest of the path does not end the search, so
      // siblings that share a name are tried in turn.
      if (const Json* found = FindInTemplate(child, path.subspan(1))) return found;
    }
  }
  return nullptr;
}

// The exact path is tried first. If it fails, the search repeats below each child that has the
// first name, and last the first name is taken for a copy's. For list/card/button with no card in
// the tree, the call below list looks for button at the root of each ui template.
const Json* FindTarget(const Json& root, std::span<const std::string> path) {
  if (path.empty()) return &root;
  if (const Json* found = FindInTemplate(root, path)) return found;
  // Descend as far as the names reach, then look for a made copy.
  for (const Json& child : root["children"].Items()) {
    if (child["name"].Or("") != path.front()) continue;
    if (const Json* found = FindTarget(child, path.subspan(1))) return found;
  }
  // The name of a copy is never compared with anything. A single name left over would match
  // whatever template comes first, so at least one more name is needed as proof.
  if (path.size() < 2) return nullptr;
  for (const std::string& file : Assets::List("ui")) {
    const std::string name = file.substr(0, file.rfind('.'));
    const TemplatePtr made = Template::Load(name);
    if (made == nullptr) continue;
    if (const Json* found = FindInTemplate(made->Root(), path.subspan(1))) return found;
  }
  return nullptr;
}

// An element that has nothing but a fixedTile list does not count as a producer.
bool IsProducer(const KivJsonMergeTileMeta& row) {
  return !row.outputItem.empty() || !row.autoOutputItem.empty();
}

// A parsed cell of the default board.
struct Cell {
  int id = 0;
  State state = State::Normal;
};

// Empty text is a free cell and gives no value. Text that cannot be read gives a cell with id -1
// instead, so that the look-up of its element fails and the mistake is not taken for a free cell.
// 205 gives id 205 with state 0, and 205:4 gives -1 because states end at 3.
std::optional<Cell> ParseCell(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> fields = Split(text, ":");
  const std::optional<int> id = ParseInt(fields[0]);
  const std::optional<int> state = fields.size() > 1 ? ParseInt(fields[1]) : 0;
  if (!id || !state || *state < 0 || *state > 3) return Cell{-1};
  return Cell{*id, static_cast<State>(*state)};
}

class ContentTest : public GameTest {
 protected:
  // The tables are loaded here because the test bodies and the static helpers read them right
  // away.
  ContentTest() { LoadTables(); }

  // The level that the player has surely reached when the order with sequence number `num` opens: at most
  // seven orders are open at once, so each order seven or more numbers back has been delivered.
  static int LevelAt(int num) {
    // For order 10 the orders 1 to 3 are counted; for the first seven orders none is, which gives
    // level 1.
    long exp = 0;
    for (const KivJsonTaskMeta& order : KivJsonTask::GetDic()) {
      if (order.num <= num - 7) exp += order.exp;
    }
    int level = 1;
    // Each level's exp is the amount needed to leave that level, and what is left carries over. If
    // levels 1 and 2 need 10 and 20, then 35 points pay for both and reach level 3 with 5 to
    // spare. The loop also ends when there is no row for the next level.
    for (const KivJsonLevelMeta* row = KivJsonLevel::GetDataFromId(level); row && exp >= row->exp;
         row = KivJsonLevel::GetDataFromId(level)) {
      exp -= row->exp;
      ++level;
    }
    return level;
  }

  // What the player can make at a level without paying: from the free tiles of the default board and the
  // rewards of the levels left behind, by producing, by merging two, and by merging one onto a seal of the
  // default board. `many` holds what can be had twice or more.
  struct Reach {
    // While the search runs an id may stand in many alone, but each round copies many into some,
    // so in the result some includes many.
    std::set<int> some, many;
  };
  // The search grows the two sets round by round until a round adds nothing. It ends because ids
  // are never taken out and the table has a limited number of them.
  static Reach Reachable(int level, const std::vector<std::string>& board) {
    std::multiset<int> given;
    std::set<int> seals;
    for (const std::string& text : board) {
      const std::optional<Cell> cell = ParseCell(text);
      if (!cell) continue;
      // A cell in a state other than Normal is not held by the player. It serves as something to
      // merge a like tile onto.
      if (cell->state == State::Normal)
        given.insert(cell->id);
      else
        seals.insert(cell->id);
    }
    // The reward of the current level is left out, since it is given for leaving that level.
    for (int left = 1; left < level; ++left) {
      const KivJsonLevelMeta* row = KivJsonLevel::GetDataFromId(left);
      for (const auto& [key, count] : row ? row->awd : KivAwardMap{}) {
        // Currency keys do not parse as a number and are passed over, as they put no tile on the
        // board.
        if (const std::optional<int> id = ParseInt(key)) {
          for (int i = 0; i < count; ++i) given.insert(*id);
        }
      }
    }
    Reach reach;
    // Two given tiles with the same id put it in many, a single one puts it in some.
    for (const int id : given) (given.count(id) > 1 ? reach.many : reach.some).insert(id);
    for (bool grew = true; grew;) {
      const std::size_t before = reach.some.size() + reach.many.size();
      for (const int id : std::set<int>(reach.many)) reach.some.insert(id);
      // The loop runs over a copy because its body inserts into the same set. What this round
      // finds is looked at in the next one.
      for (const int id : std::set<int>(reach.some)) {
        const KivJsonMergeTileMeta* row = Element(id);
        if (row == nullptr) continue;
        const bool lasting = reach.many.contains(id);
        // A merge needs two like tiles or one tile and a seal of the same id. An id in many passes
        // that standing on to its mergeId, while a merge onto a seal is counted as giving one.
        // With 101 in many and a mergeId of 102, 102 is in many as well.
        if (row->mergeId != 0 && (lasting || seals.contains(id))) {
          (lasting ? reach.many : reach.some).insert(row->mergeId);
        }
        // A positive isDestory is the id of the element that is left when this one is used up.
        if (row->isDestory > 0) reach.some.insert(row->isDestory);
        // A producer that refills gives each of its outputs in time; one that does not, only a sure one.
        const bool refills = row->cd > 0 || row->cdAuto > 0;
        std::set<int> outputs;
        for (const auto* list : {&row->outputItem, &row->autoOutputItem, &row->fixedTile}) {
          for (const outputTile& output : *list) {
            // A sealed output cannot be used as it is. It joins the seals, where a like tile can
            // be merged onto it in a later step.
            if (output.state == State::Seal)
              seals.insert(output.id);
            else
              outputs.insert(output.id);
          }
        }
        // The outputs are a set, so an id named in several lists counts once, and a size of 1
        // means that there is nothing else to draw. Chests and other types are left out, whatever
        // their outputs.
        if (row->type == "normal" && (refills || outputs.size() == 1)) {
          reach.many.insert(outputs.begin(), outputs.end());
        }
      }
      grew = reach.some.size() + reach.many.size() != before;
    }
    return reach;
  }

  // If the table cannot be read this is an empty object, so the keys are reported as untranslated
  // instead of the fixture failing to build.
  const Json languages = Json::Parse(Assets::ReadText("data/LanguageTable").value_or("{}"));

  // The keys that have no text in one of the languages.
  std::vector<std::string> Untranslated(const std::set<std::string>& keys) const {
    // A key that is not there and a key with an empty text are treated alike. The whole list is
    // returned so that one run reports all the gaps, in the form "German tile.101".
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
      for (const char* language : kLanguages) {
        if (languages[language][key].Or("").empty()) missing.push_back(fmt::format("{} {}", language, key));
      }
    }
    return missing;
  }
};

TEST_F(ContentTest, EveryElementHasItsPictureChainAndRules) {
  const std::set<std::string> types{"normal", "box", "mystery_box", "exp", "heart", "gold", "diamond", "cd"};
  // The ids that the code names: first and last id, type.
  const struct {
    // Both ends belong to the range. An id outside these ranges may have whichever of the types
    // above.
    int first, last;
    const char* type;
  } fixed[] = {{10101, 10105, "exp"},     {10201, 10205, "heart"}, {10301, 10305, "gold"},
               {10401, 10405, "diamond"}, {10501, 10503, "cd"},    {11001, 11003, "box"},
               {13001, 13002, "box"},     {1, 9, "mystery_box"},   {4205, 4207, "normal"}};
  // Picture numbers in these ranges may not be used by an element. The ends are included, so 3001
  // is refused and 3002 is not.
  const auto reserved = [](int id) {
    return (id >= 3000 && id <= 3001) || (id >= 3996 && id <= 4999) || (id >= 5253 && id <= 5264) ||
           id == 71000 || (id >= 90158 && id <= 90201);
  };
  // Without a lower bound an empty table would pass, because the loop below would have nothing to
  // check.
  ASSERT_GE(KivJsonMergeTile::GetDic().size(), 100u);
  for (const KivJsonMergeTileMeta& row : KivJsonMergeTile::GetDic()) {
    SCOPED_TRACE(row.id);
    EXPECT_TRUE(types.contains(row.type)) << row.type;
    for (const auto& range : fixed) {
      if (row.id >= range.first && row.id <= range.last) {
        EXPECT_EQ(row.type, range.type);
      }
    }
    const KivJsonResMeta* picture = KivJsonRes::GetDataFromId(row.res_id);
    EXPECT_FALSE(reserved(row.res_id));
    // The next line reads through this pointer, so the test has to stop here when the picture is
    // not in the table.
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Assets::Find(picture->file + ".svg") || Assets::Find(picture->file + ".png"))
        << picture->file;

    // The two asserts guard the look-ups that follow them: the chain is fetched by mergeList and
    // its items are indexed by mergeLv.
    ASSERT_GE(row.mergeList, 0);
    const std::vector<int>& items = KivJsonMergeList::GetDataFromId(row.mergeList)->items;
    ASSERT_LT(row.mergeLv, static_cast<int>(items.size()));
    // A row and its chain state the same order twice and must agree. In a chain of 101, 102 and
    // 103, element 102 has mergeLv 1 and mergeId 103, and element 103 has mergeLv 2 and mergeId 0,
    // as nothing follows it.
    EXPECT_EQ(items[row.mergeLv], row.id);
    EXPECT_EQ(row.mergeId, row.mergeLv + 1 < static_cast<int>(items.size()) ? items[row.mergeLv + 1] : 0);

    for (const auto* list : {&row.outputItem, &row.autoOutputItem, &row.fixedTile}) {
      for (const outputTile& output : *list) {
        EXPECT_NE(Element(output.id), nullptr) << output.id;
      }
    }
    // Weights may be left out, but if there are some, each output needs its own.
    if (!row.ratio.empty()) {
      EXPECT_EQ(row.ratio.size(), row.outputItem.size());
    }
    EXPECT_LE(row.product, static_cast<int>(row.outputItem.size()));
    // A cooldown makes sense only with something to refill: an amount for each refill, a limit and
    // outputs to give. The automatic outputs have the same rule with their own fields.
    if (row.cd > 0) {
      EXPECT_TRUE(row.onceReplies > 0 && row.maxCount > 0 && !row.outputItem.empty());
    }
    if (row.cdAuto > 0) {
      EXPECT_TRUE(row.autoOnceReplies > 0 && row.autoMaxCount > 0 && !row.autoOutputItem.empty());
    }
    // Whatever makes the player wait must have a price for cutting the wait short.
    if (row.cd > 0 || row.cdAuto > 0 || row.boxUnlockCd > 0) {
      EXPECT_GT(row.speedUpPrice, 0);
    }
    if (row.type == "box") {
      EXPECT_TRUE(row.boxUnlockCd > 0 && row.maxCount > 0 && !row.outputItem.empty());
    }
    if (row.type == "normal" && row.maxCount > 0) {
      EXPECT_FALSE(row.outputItem.empty());
    }
    // Three kinds of value are allowed: -1 for a tile that vanishes, 0, and the id of an element
    // that it turns into, which has to exist.
    EXPECT_TRUE(row.isDestory <= 0 ? row.isDestory >= -1 : Element(row.isDestory) != nullptr);
    EXPECT_TRUE(row.bubbleProbability >= 0 && row.bubbleProbability <= 100);
    if (row.type == "box") {
      EXPECT_EQ(row.isDestory, -1) << "a chest is gone when it is empty";
    }
  }
}

// The test above holds for a table that never uses a rule. This one asks that each rule is used by
// at least one row, so that the shipped data keeps exercising the code behind it.
TEST_F(ContentTest, TheRowsUseEveryRule) {
  std::set<int> outputTypes;
  bool weights = false, pity = false, fixedRun = false, sealed = false, changes = false, vanishes = false,
       bubbles = false, rare = false;
  for (const KivJsonMergeTileMeta& row : KivJsonMergeTile::GetDic()) {
    if (IsProducer(row) && row.type == "normal") outputTypes.insert(row.outputType);
    weights |= row.ratio.size() > 1;
    pity |= row.product > 0;
    fixedRun |= row.fixedTile.size() > 1 && row.outputItem.size() > 1;
    sealed |=
        std::ranges::any_of(row.outputItem, [](const outputTile& out) { return out.state == State::Seal; });
    changes |= row.isDestory > 0;
    vanishes |= row.isDestory == -1;
    bubbles |= row.bubbleProbability > 0 && row.bubblePrice > 0;
    rare |= row.rank >= 50;
  }
  // Comparing the whole set also fails on an output type beyond these three, not just on one that
  // went unused.
  EXPECT_EQ(outputTypes, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(weights && pity && fixedRun && sealed && changes && vanishes && bubbles && rare);
  EXPECT_GT(KivJsonMergeTile::GetAuto(), 0);
}

TEST_F(ContentTest, ChainsRunFromZeroAndTheirSourcesHaveThreeLevels) {
  int expected = 0;
  for (const KivJsonMergeListMeta& chain : KivJsonMergeList::GetDic()) {
    SCOPED_TRACE(chain.id);
    // The ids must follow each other from 0 in table order, with no gap or repeat, and so expected
    // ends as the number of chains.
    EXPECT_EQ(chain.id, expected++);
    EXPECT_TRUE(!chain.items.empty() && chain.items.size() <= 10);
    for (std::size_t level = 0; level < chain.items.size(); ++level) {
      const KivJsonMergeTileMeta* row = Element(chain.items[level]);
      ASSERT_NE(row, nullptr);
      // This is the opposite direction of the check made for the elements: from the chain's item
      // back to the row. An element listed in two chains fails here, because its row can name just
      // one of them.
      EXPECT_EQ(row->mergeList, chain.id);
      EXPECT_EQ(row->mergeLv, static_cast<int>(level));
      if (chain.factory != 0) {
        EXPECT_TRUE(IsProducer(*row));
      }
    }
    // The element in form belongs to a chain of its own, and it is that chain that needs three
    // levels.
    const KivJsonMergeTileMeta* form = Element(chain.form);
    ASSERT_NE(form, nullptr);
    EXPECT_GE(KivJsonMergeList::GetDataFromId(form->mergeList)->items.size(), 3u);
  }
  EXPECT_EQ(expected, 20);
}

TEST_F(ContentTest, EveryMysteryBoxHasPrizesThatSumToAHundred) {
  for (const KivJsonMergeTileMeta& row : KivJsonMergeTile::GetDic()) {
    if (row.type != "mystery_box") continue;
    SCOPED_TRACE(row.id);
    const KivJsonMysteryBoxMeta* box = KivJsonMysteryBox::GetMBDataByLv(row.id);
    EXPECT_GT(box->count, 0);
    // Each prize carries two separate weights, props and props_h. Each column has to add up to 100
    // by itself, as a surplus in one does not make up for a gap in the other.
    int props = 0, firstProps = 0;
    for (const KivJsonMBDatas& prize : box->data) {
      props += prize.props;
      firstProps += prize.props_h;
      EXPECT_GT(prize.count, 0);
      const std::optional<int> id = ParseInt(prize.boxDetail);
      // A prize that parses as a number must be an element, and one that does not must be a
      // currency.
      EXPECT_TRUE(id ? Element(*id) != nullptr : IsCurrency(prize.boxDetail)) << prize.boxDetail;
    }
    EXPECT_EQ(props, 100);
    EXPECT_EQ(firstProps, 100);
  }
}

TEST_F(ContentTest, TheDefaultBoardOpensInTheCentreAndHidesTheLaterProducers) {
  const std::vector<std::string>& board = KivJsonMeta::Instance()->defBoardData;
  ASSERT_EQ(board.size(), 60u);
  int open = 0, free = 0;
  std::set<int> hidden;
  for (int column = 0; column < 10; ++column) {
    for (int row = 0; row < 6; ++row) {
      // The board is listed column by column with six rows each, so column 3, row 2 is entry 3 * 6
      // + 2 = 20.
      const std::optional<Cell> cell = ParseCell(board[column * 6 + row]);
      SCOPED_TRACE(board[column * 6 + row]);
      // The centre has 4 columns and 2 rows, eight cells in all. Free cells and open tiles may lie
      // nowhere else, while sealed and boxed tiles may lie inside it too.
      const bool centre = column >= 3 && column <= 6 && row >= 2 && row <= 3;
      if (!cell) {
        ++free;
        EXPECT_TRUE(centre);
        continue;
      }
      // Text that ParseCell could not read arrives with id -1 and stops the test here.
      ASSERT_NE(Element(cell->id), nullptr);
      EXPECT_TRUE(cell->state == State::Normal || cell->state == State::Seal || cell->state == State::Box);
      if (cell->state == State::Normal) {
        ++open;
        EXPECT_TRUE(centre);
      } else {
        hidden.insert(cell->id);
      }
    }
  }
  EXPECT_GE(free, 3);
  EXPECT_GE(open, 2);
  // These elements must be on the board from the start, but sealed or boxed, so that the player
  // has to open them.
  for (const int producer : {2001, 3001, 4201}) {
    EXPECT_TRUE(hidden.contains(producer)) << producer;
  }
}

// Compares the board that the game builds for a fresh account with the same table read by
// ParseCell, so the two ways of reading the cells check each other. The account has to be signed
// in and its data read before the board is set up.
TEST_F(ContentTest, ANewPlayerGetsTheDefaultBoardCellForCell) {
  SignIn();
  KivUserData::Instance()->ReadUserDataFromLc();
  KivUserData::Instance()->InitAllPlugin();
  KivMergeMapData* board = KivMergeMapData::Instance();
  board->Init();
  const std::vector<std::string>& cells = KivJsonMeta::Instance()->defBoardData;
  for (int column = 0; column < 10; ++column) {
    for (int row = 0; row < 6; ++row) {
      const std::optional<Cell> cell = ParseCell(cells[column * 6 + row]);
      const KivTileData* tile = board->Get(column, row);
      SCOPED_TRACE(cells[column * 6 + row]);
      // Both sides must agree on whether the cell is taken. After this, a tile that is not null
      // guarantees that cell has a value to read.
      ASSERT_EQ(tile != nullptr, cell.has_value());
      if (tile == nullptr) continue;
      EXPECT_EQ(tile->id, cell->id);
      EXPECT_EQ(tile->state, cell->state);
    }
  }
  EXPECT_FALSE(Logged("jexerror"));
}

TEST_F(ContentTest, LevelsRewardElementsAndBagSlotsHavePrices) {
  ASSERT_EQ(KivJsonLevel::GetDic().size(), 30u);
  for (const KivJsonLevelMeta& level : KivJsonLevel::GetDic()) {
    SCOPED_TRACE(level.id);
    EXPECT_GT(level.exp, 0);
    // A level may give currency as well, but at least one of its rewards has to be an element.
    EXPECT_TRUE(
        std::ranges::any_of(level.awd, [](const auto& pair) { return ParseInt(pair.first).has_value(); }));
    for (const auto& [key, count] : level.awd) {
      const std::optional<int> id = ParseInt(key);
      EXPECT_TRUE(id ? Element(*id) != nullptr : IsCurrency(key)) << key;
      EXPECT_GT(count, 0);
    }
  }
  ASSERT_EQ(KivJsonBagPrice::GetDic().size(), 40u);
  int last = 0;
  for (int slot = 1; slot <= 40; ++slot) {
    const int price = KivJsonBagPrice::GetDataFromId(slot)->price;
    // Starting from 0, each slot must cost more than the one before it, so this also rules out a
    // free first slot.
    EXPECT_GT(price, last);
    last = price;
  }
  for (const char* name :
       {KivGameCommon::BubbleCD, KivGameCommon::BubbleRatio, KivGameCommon::BubbleProductLv}) {
    EXPECT_GT(KivGameCommon::Instance()->GetValues(name), 0) << name;
  }
}

TEST_F(ContentTest, OrdersOpenInSequenceAndAskOnlyForWhatCanBeMadeByThen) {
  const std::vector<std::string>& board = KivJsonMeta::Instance()->defBoardData;
  const int count = static_cast<int>(KivJsonTask::GetDic().size());
  ASSERT_GE(count, 200);
  // No level is 0, so the first order computes its reach. After that it is computed again just
  // when the level changes, because the search is long and many orders share a level.
  int reachLevel = 0;
  Reach reach;
  for (int num = 1; num <= count; ++num) {
    // Going by number from 1 to the size of the table proves that the sequence has no gap, since a
    // number without an order gives null.
    const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(KivJsonTask::GetIdFromNum(num));
    ASSERT_NE(order, nullptr) << num;
    SCOPED_TRACE(order->id);
    EXPECT_GT(ParseInt(order->awd).value_or(0), 0);
    EXPECT_GT(order->exp, 0);
    // Portraits are pictures numbered from 4000, so head 7 needs picture 4007. That lies in the
    // block that elements may not use.
    EXPECT_NE(KivJsonRes::GetDataFromId(4000 + order->head), nullptr);
    EXPECT_TRUE(!order->aim.empty() && order->aim.size() <= 3);
    if (const int level = LevelAt(num); level != reachLevel) {
      reach = Reachable(level, board);
      reachLevel = level;
    }
    for (const auto& [element, needed] : order->aim) {
      ASSERT_NE(Element(element), nullptr) << element;
      // An order for two or more of an element needs it in many; for a single one, some is enough.
      EXPECT_TRUE(needed > 1 ? reach.many.contains(element) : reach.some.contains(element))
          << element << " x" << needed << " at level " << reachLevel;
    }
  }
}

TEST_F(ContentTest, ElementsChainsAndGuestsHaveTextInEveryLanguage) {
  // These two keys are added by hand, as they need a text even if no row names them.
  std::set<std::string> keys{"info.0", "info.max"};
  for (const KivJsonMergeTileMeta& row : KivJsonMergeTile::GetDic()) {
    keys.insert(fmt::format("tile.{}", row.id));
    keys.insert("info." + row.info);
  }
  for (const KivJsonMergeListMeta& chain : KivJsonMergeList::GetDic())
    keys.insert(fmt::format("chain.{}", chain.id));
  for (const KivJsonTaskMeta& order : KivJsonTask::GetDic()) keys.insert(fmt::format("guest.{}", order.head));
  // Gathering the keys in a set first means that a text shared by several rows is reported once
  // for each language.
  EXPECT_THAT(Untranslated(keys), ::testing::IsEmpty());
}

TEST_F(ContentTest, EveryStoryThatATaskNamesHasLinesWithTextsAndPortraits) {
  const Json rooms = Json::Parse(Assets::ReadText("data/home_design").value())["datas"];
  std::set<std::string> named, keys;
  for (const Json& room : rooms.Items()) {
    for (const Json& task : room["data"].Items()) {
      // Tasks without a story are normal and are passed over.
      if (!task["plot"].Or("").empty()) named.insert(task["plot"].Or(""));
    }
  }
  // Guards against a change in the file's structure, after which no story would be found and the
  // loop below would check nothing.
  EXPECT_GE(named.size(), 8U);
  for (const std::string& id : named) {
    SCOPED_TRACE(id);
    const KivJsonPlotMeta* story = KivJsonPlot::GetDic().Find(id);
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->data.empty());
    for (const PlotDataItem& line : story->data) {
      keys.insert(line.text);
      // A line has one speaker at most. With both names empty it is told without a speaker, and
      // then no portrait is asked for.
      EXPECT_TRUE(line.leftName.empty() || line.rightName.empty()) << line.text;
      for (const std::string* name : {&line.leftName, &line.rightName}) {
        if (!name->empty()) keys.insert(*name);
      }
      const bool speaks = !line.leftName.empty() || !line.rightName.empty();
      for (const std::string* head : {&line.leftImg, &line.rightImg}) {
        if (head->empty()) continue;
        const std::optional<int> id = ParseInt(*head);
        // A portrait has to be a number from 3999 up that the picture table knows. An empty one
        // was passed over above.
        EXPECT_TRUE(id && *id >= 3999 && KivJsonRes::GetDataFromId(*id)) << line.text << " " << *head;
      }
      // The speaker's own portrait shows while the line is spoken.
      if (speaks) {
        // If the left name is set the left picture is needed, otherwise the right one.
        EXPECT_FALSE((line.leftName.empty() ? line.rightImg : line.leftImg).empty()) << line.text;
      }
    }
  }
  EXPECT_THAT(Untranslated(keys), ::testing::IsEmpty());
}

}  // namespace
}  // namespace KivFramework

namespace KivFramework {
namespace {

// What is wrong with a guide command text, or the empty text.
std::string CommandFault(const KivGuideCommands::Table& commands, const std::string& text) {
  // A command has the form class|operation or class|operation|argument. The reason comes back as
  // text, so that comparing it with the empty text prints what is wrong.
  const std::vector<std::string> parts = Split(text, "|");
  if (parts.size() < 2) return "no operation";
  const auto type = commands.find(parts[0]);
  if (type == commands.end()) return "no such class key";
  const auto operation = type->second.find(parts[1]);
  if (operation == type->second.end()) return "no such operation";
  // The kind of function registered decides whether a third part belongs there. A text argument
  // that is absent and one that nobody takes are both faults, since the types would not fit the
  // call.
  const bool takesText = std::holds_alternative<KivGuideCommands::TextArgument>(operation->second);
  if (takesText != (parts.size() >= 3)) return takesText ? "the argument is missing" : "it takes no argument";
  return "";
}

TEST_F(ContentTest, GuidesRunRegisteredCommandsOnTargetsThatExistWithTextsInEveryLanguage) {
  // Every guide that the game starts, and one flag each from 1 up.
  const std::set<std::string> started{"g12000", "g12001", "g12002", "g12003", "g12004", "g12005", "g12007",
                                      "g12008", "g12009", "g12010", "g12011", "g12012", "g12016"};
  std::set<std::string> ids, keys;
  std::set<int> flags;
  const TemplatePtr scene = Template::Load("scenes/map");
  ASSERT_NE(scene, nullptr);
  const KivGuideCommands::Table& commands = KivGuideCommands::Registered();
  for (const KivJsonGuideMeta& guide : KivJsonGuide::GetDic()) {
    SCOPED_TRACE(guide.id);
    ids.insert(guide.id);
    EXPECT_GE(guide.once, 1);
    // The insertion reports false when another guide already has the same number.
    EXPECT_TRUE(flags.insert(guide.once).second) << guide.once;
    EXPECT_FALSE(guide.data.empty());
    EXPECT_TRUE(guide.nextId.empty() || KivJsonGuide::GetDic().Find(guide.nextId) != nullptr);
    if (!guide.condition.empty()) {
      // A condition has three parts: a field of the user's data first and a number last. The count
      // is asserted because the lines below index the parts.
      const std::vector<std::string> parts = Split(guide.condition, "|");
      ASSERT_EQ(parts.size(), 3U) << guide.condition;
      EXPECT_TRUE(KivUserData::IsField(parts[0])) << guide.condition;
      EXPECT_TRUE(ParseInt(parts[2])) << guide.condition;
    }
    for (std::size_t i = 0; i < guide.data.size(); ++i) {
      const GuideDataItem& step = guide.data[i];
      SCOPED_TRACE(fmt::format("step {}", i));
      if (!step.cmdFunc.empty()) {
        EXPECT_EQ(CommandFault(commands, step.cmdFunc), "") << step.cmdFunc;
      }
      std::vector<std::string> listens = step.listenEventList;
      if (!step.listenEvent.empty()) listens.push_back(step.listenEvent);
      for (const std::string& key : listens) EXPECT_EQ(Split(key, "|").size(), 3U) << key;
      for (const KivGuideHighLight& spot : step.highLight) {
        // The map scene is the starting point, and a part of the path that is made at run time is
        // looked for in the ui templates.
        EXPECT_NE(FindTarget(scene->Root(), Split(spot.path, "/")), nullptr) << spot.path;
      }
      if (!step.msgData.txt.empty()) keys.insert(step.msgData.txt);
      // A step that says something also needs the two numbers that place its speech.
      EXPECT_TRUE(step.msgData.txt.empty() || step.msgData.offset.size() == 2);
      // A finger that drags onto a sealed tile says so: dark in its net, that tile is not seen as the same.
      const std::vector<std::string> command = Split(step.cmdFunc, "|");
      // The argument of a finger drag has three parts split by commas, and a 1 in the middle marks
      // a sealed target. Steps with a plain drag or another command skip this check.
      if (command.size() == 3 && command[1] == "fingerMove" && Split(command[2], ",").size() == 3 &&
          Split(command[2], ",")[1] == "1") {
        for (const auto& [language, net] : std::map<std::string, std::string>{{"English", "net"},
                                                                              {"Chinese", "网"},
                                                                              {"Japanese", "網"},
                                                                              {"Korean", "그물"},
                                                                              {"German", "Netz"}}) {
          EXPECT_THAT(languages[language][step.msgData.txt].Or(""), ::testing::HasSubstr(net)) << language;
        }
      }
      // A speech whose finger points at a tile calls it by the tile's own name, as its info panel does.
      if (command.size() == 3 && (command[1] == "fingerMove" || command[1] == "fingerClick") &&
          !step.msgData.txt.empty()) {
        // A first part that is not a number points at something other than a tile, and then there
        // is no name to look for.
        const std::optional<int> tile = ParseInt(Split(command[2], ",")[0]);
        for (const char* language : kLanguages) {
          if (!tile) break;
          const std::string name = languages[language][fmt::format("tile.{}", *tile)].Or("");
          // Lower case on both sides lets a name stand in the middle of a sentence. An empty name
          // is contained in whatever text there is; the test of the elements' texts is the one
          // that reports it.
          EXPECT_THAT(ToLower(languages[language][step.msgData.txt].Or("")),
                      ::testing::HasSubstr(ToLower(name)))
              << language << " " << step.msgData.txt;
        }
      }
    }
  }
  for (const std::string& id : started) EXPECT_TRUE(ids.contains(id)) << id;
  // The flags are distinct and at least 1, so finding each number up to their count proves that
  // there is no gap. Flags 1, 2 and 4 would fail at 3.
  for (int once = 1; once <= static_cast<int>(flags.size()); ++once)
    EXPECT_TRUE(flags.contains(once)) << once;
  EXPECT_THAT(Untranslated(keys), ::testing::IsEmpty());
}

// Each language key with the places that name it, such as "src/game/board/KivUIMergeMap.cpp:340".
using KeyPlaces = std::map<std::string, std::set<std::string>>;

// The game's code as the language keys in it can be read: comments blanked, so that line numbers stay.
struct SourceFile {
  std::string path;  // from the project's root
  std::string text;
};

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of the literal that starts at `at` (a quote, or the R of a raw literal), one past its closing
// quote.
std::size_t LiteralEnd(std::string_view text, std::size_t at) {
  // A raw literal ends at its own delimiter, and a backslash means nothing in it. For R"re(x)re"
  // the bracket is at 4, the delimiter is the text between the quote and that bracket, and the end
  // is the next )re" after it.
  if (text[at] == 'R') {
    const std::size_t open = text.find('(', at);
    const std::string close = ")" + std::string(text.substr(at + 2, open - at - 2)) + "\"";
    const std::size_t end = text.find(close, open);
    return end == std::string_view::npos ? text.size() : end + close.size();
  }
  const char quote = text[at];
  std::size_t end = at + 1;
  while (end < text.size() && text[end] != quote) end += text[end] == '\\' ? 2 : 1;
  // A backslash as the last character makes the loop step past the end, and a literal without a
  // closing quote runs to the end. The minimum keeps the result within the text in both cases.
  return std::min(end + 1, text.size());
}

bool IsRawLiteral(std::string_view text, std::size_t at) {
  // An R that ends a longer word belongs to that word and does not start a raw literal.
  return text[at] == 'R' && at + 1 < text.size() && text[at + 1] == '"' &&
         (at == 0 || !IsWordChar(text[at - 1]));
}

std::string WithoutComments(std::string_view text) {
  std::string out(text);
  for (std::size_t at = 0; at < out.size();) {
    // Literals are tested first and skipped whole, so two slashes inside a text are not taken for
    // a comment.
    if (out[at] == '"' || out[at] == '\'' || IsRawLiteral(out, at)) {
      at = LiteralEnd(out, at);
    } else if (out.compare(at, 2, "//") == 0) {
      for (; at < out.size() && out[at] != '\n'; ++at) out[at] = ' ';
    } else if (out.compare(at, 2, "/*") == 0) {
      const std::size_t close = out.find("*/", at);
      const std::size_t end = close == std::string::npos ? out.size() : close + 2;
      // Each character becomes one blank and line breaks stay, so offsets and line numbers are the
      // same as in the file on disk.
      for (; at < end; ++at) {
        if (out[at] != '\n') out[at] = ' ';
      }
    } else {
      ++at;
    }
  }
  return out;
}

std::vector<SourceFile> GameSources() {
  const std::filesystem::path root = std::filesystem::path(DRIFTWOOD_SOURCES);
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src" / "game")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The path is kept relative to the root and with forward slashes, so a place reads the same on
    // each machine and platform.
    files.push_back({std::filesystem::relative(entry.path(), root).generic_string(), WithoutComments(text)});
  }
  // A directory is listed in no fixed order. Sorting makes the reports come out alike from run to
  // run.
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

// The arguments of the call whose opening bracket is at `open`, as written, split at the top level.
std::vector<std::string> Arguments(std::string_view text, std::size_t open) {
  std::vector<std::string> arguments;
  std::string current;
  int depth = 0;
  for (std::size_t at = open + 1; at < text.size();) {
    const char c = text[at];
    // A literal is copied whole, so commas and brackets inside it neither split the arguments nor
    // change the depth.
    if (c == '"' || c == '\'' || IsRawLiteral(text, at)) {
      const std::size_t end = LiteralEnd(text, at);
      current += text.substr(at, end - at);
      at = end;
      continue;
    }
    // A closing bracket at depth 0 is the one that ends the call. For ("a,b", f(1, 2)) the result
    // is "a,b" with its quotes and f(1, 2), as the comma inside f lies at depth 1.
    if ((c == ')' || c == '}' || c == ']') && depth == 0) break;
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ',' && depth == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += c;
    }
    ++at;
  }
  // The last argument has no comma behind it and is added here. A call with empty brackets
  // therefore gives one empty argument, not an empty list.
  arguments.push_back(current);
  for (std::string& argument : arguments) {
    const std::size_t first = argument.find_first_not_of(" \n");
    argument = first == std::string::npos
                   ? ""
                   : argument.substr(first, argument.find_last_not_of(" \n") + 1 - first);
  }
  return arguments;
}

// Each constant of the code that is one text, `kName = "text"` or `kName[] = "text"`, by name: the texts of
// every definition of the name.
std::map<std::string, std::set<std::string>> TextConstants(const std::vector<SourceFile>& files) {
  // The name must start with k and a capital letter. The text is taken as it is written, with its
  // escapes left as they stand.
  static const std::regex definition(R"re(\b(k[A-Z]\w*)\s*(?:\[\s*\])?\s*=\s*"((?:[^"\\]|\\.)*)")re");
  std::map<std::string, std::set<std::string>> constants;
  for (const SourceFile& file : files) {
    // Names are not resolved by scope, so two classes may each have a constant with the same name.
    // Keeping the texts of both means that both need a translation.
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), definition), end; it != end; ++it)
      constants[(*it)[1]].insert((*it)[2]);
  }
  return constants;
}

// The keys that the code writes out, where it writes them. A key that a test shows is checked as it shows,
// however it is written or built (a key without text is logged, and the every-screen test fails on it); what
// that cannot reach is a key on a path that no test walks, such as the tip of a failed purchase or of a full
// disk. So the code is read for the key that stands in a call of a text function or a tip as a literal, or
// as a constant that is defined as one: the shapes of those calls.
struct CodeKeys {
  KeyPlaces keys;
  // A fault is a call whose key looks like a constant but has no definition as a text, so its key
  // could not be checked.
  std::vector<std::string> faults;
};

CodeKeys KeysOfTheCode() {
  const std::vector<SourceFile> files = GameSources();
  const auto constants = TextConstants(files);
  using KeyArgument = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
  // Builds a function that picks the argument at a fixed index and gives no value when the call
  // has fewer, which makes the loop below skip that call.
  const auto at = [](std::size_t index) -> KeyArgument {
    return [index](const std::vector<std::string>& arguments) -> std::optional<std::string> {
      if (index < arguments.size()) return arguments[index];
      return std::nullopt;
    };
  };
  const std::map<std::string, KeyArgument> calls{
      {"KivLanguageManagers::Instance()->SetText", at(0)},
      {"I18ns", at(0)},
      // Textp(key, args) or Textp(node, path, key, args).
      {"Textp",
       [at](const std::vector<std::string>& arguments) {
         // Three or more arguments mean the form with a node and a path, where the key is the
         // third. With one or two the key comes first.
         return at(arguments.size() > 2 ? 2 : 0)(arguments);
       }},
      {"KivDialogOpenMSG", at(0)},
      {"ShowTips", at(0)},
      {"Tip", at(0)},  // the shop's own tip
      // A shortage's reason is the key of its tip.
      {"OpenShop", at(0)},
  };
  // The pattern has to cover the whole argument. A key put together from a literal and something
  // else matches neither this nor the constant, and is left to the tests that show it.
  static const std::regex literal(R"re(^"((?:[^"\\]|\\.)*)"$)re");
  static const std::regex constant(R"(^(?:\w+::)*(k[A-Z]\w*)$)");
  static const std::regex labelKey(R"re(\bDataID\s*=\s*"((?:[^"\\]|\\.)*)")re");
  CodeKeys found;
  for (const SourceFile& file : files) {
    const std::string_view text = file.text;
    const auto place = [&](std::size_t offset) {
      // The line is the number of breaks before the offset plus one. That holds because blanking
      // the comments kept the breaks.
      return fmt::format("{}:{}", file.path, std::count(text.begin(), text.begin() + offset, '\n') + 1);
    };
    for (const auto& [call, keyArgument] : calls) {
      for (std::size_t from = text.find(call); from != std::string_view::npos;
           from = text.find(call, from + 1)) {
        // The name may be the tail of a longer word. Tip inside ShowTips is refused here because
        // of the w before it.
        if (from > 0 && IsWordChar(text[from - 1])) continue;
        const std::size_t open = text.find_first_not_of(' ', from + call.size());
        // Both brackets are accepted, because an event is sent by building it with braces. A name
        // that merely starts like the call, such as Tip in Tips, ends here, as does a mention
        // without arguments.
        if (open == std::string_view::npos || (text[open] != '(' && text[open] != '{')) continue;
        const std::optional<std::string> argument = keyArgument(Arguments(text, open));
        if (!argument) continue;
        std::smatch match;
        if (std::regex_match(*argument, match, literal)) {
          // An empty literal asks for no text and is not a key.
          if (match[1].length() > 0) found.keys[match[1]].insert(place(from));
        } else if (std::regex_match(*argument, match, constant)) {
          const auto texts = constants.find(match[1]);
          // Reported rather than skipped, as a constant that the pattern does not recognise would
          // otherwise drop its key from the check unnoticed.
          if (texts == constants.end())
            found.faults.push_back(fmt::format("{}: {} is no text constant", place(from), *argument));
          else
            for (const std::string& key : texts->second)
              found.keys[key].insert(place(from) + " " + *argument);
        }
      }
    }
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), labelKey), end; it != end; ++it)
      found.keys[(*it)[1]].insert(place(it->position()));
  }
  return found;
}

// The keys that the templates name: each localised label's key.
KeyPlaces KeysOfTheTemplates() {
  KeyPlaces keys;
  // A std::function is used because the walk calls itself for each array item and each member,
  // however deep the label lies.
  const std::function<void(const Json&, const std::string&)> walk = [&](const Json& value,
                                                                        const std::string& file) {
    if (value.IsArray()) {
      for (const Json& item : value.Items()) walk(item, file);
    }
    if (!value.IsObject()) return;
    for (const auto& [name, member] : value.Members()) {
      if (name == "KivLocalizedLabel" || name == "KivSetTextByLanguageType") {
        // The two kinds of label keep their key under different names, DataID and key.
        const std::string key = member[name == "KivLocalizedLabel" ? "DataID" : "key"].Or("");
        if (!key.empty()) keys[key].insert(file);
      }
      walk(member, file);
    }
  };
  for (const std::string& file : Assets::List("")) {
    // Of the asset files just the JSON ones outside text and data are walked, since the tables in
    // data are read by their own fields in the test.
    if (!file.ends_with(".json") || file.starts_with("text/") || file.starts_with("data/")) continue;
    const std::optional<Json> tree = Json::TryParse(Assets::Read(file).value_or(""));
    if (tree) walk(*tree, file);
  }
  return keys;
}

TEST_F(ContentTest, EveryKeyThatTheCodeTheTemplatesAndTheTablesNameHasATextInEveryLanguage) {
  KeyPlaces keys;
  const auto add = [&keys](const std::string& key, const std::string& place) {
    if (!key.empty()) keys[key].insert(place);
  };
  const CodeKeys code = KeysOfTheCode();
  // A constant that could not be resolved fails here, before the keys are compared with the table.
  EXPECT_THAT(code.faults, ::testing::IsEmpty());
  // The reading finds the keys of the calls' shapes: a literal, a constant, a tip's, a shortage's, a label's.
  for (const char* key :
       {"root.loginFailed", "full_board", "store.saveFailed", "diamond_short", "unDiamond", "decorate.free"})
    EXPECT_TRUE(code.keys.contains(key)) << key;
  // This replaces the whole map, so it has to come before the other sources are added.
  keys = code.keys;
  // The list begins with the number of rooms, followed by a bar. Rooms count from 0, so a 3 asks
  // for titles and descriptions 0, 1 and 2.
  const int roomCount = KivGameTools::IntParse(Split(KivUISwitchRoom::kRoomList, "|")[0]);
  for (int room = 0; room < roomCount; ++room) {
    add(fmt::format("room.title_{}", room), "the room list");
    add(fmt::format("room.desc_{}", room), "the room list");
  }
  // A key named by both the code and a template keeps the places of both, so a report leads to
  // each of them.
  for (const auto& [key, places] : KeysOfTheTemplates()) keys[key].insert(places.begin(), places.end());

  for (const KivJsonPlotMeta& story : KivJsonPlot::GetDic()) {
    for (const PlotDataItem& line : story.data) {
      for (const std::string* key : {&line.text, &line.leftName, &line.rightName})
        add(*key, "data/plot " + story.id);
    }
  }
  for (const KivJsonGuideMeta& guide : KivJsonGuide::GetDic()) {
    for (const GuideDataItem& step : guide.data) add(step.msgData.txt, "data/guide " + guide.id);
  }
  const Json rooms = Json::Parse(Assets::ReadText("data/home_design").value())["datas"];
  // Names and descriptions of the decoration tasks are keys as well. Their place carries the
  // task's id, as the file alone would not lead to the entry.
  for (const Json& room : rooms.Items()) {
    for (const Json& task : room["data"].Items()) {
      const std::string place = fmt::format("data/home_design task {}", task["id"].Or(0));
      add(task["name"].Or(""), place);
      add(task["desc"].Or(""), place);
    }
  }

  std::vector<std::string> missing;
  for (const auto& [key, places] : keys) {
    for (const char* language : kLanguages) {
      // Absent and empty texts count the same. Unlike Untranslated, this report adds the places
      // that name the key, because here the key alone does not tell where it came from.
      if (languages[language][key].Or("").empty()) {
        missing.push_back(fmt::format("{} has no text for \"{}\", named at {}", language, key,
                                      Join(std::vector<std::string>(places.begin(), places.end()), ", ")));
      }
    }
  }
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace KivFramework

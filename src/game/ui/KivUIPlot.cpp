/*
 * Plays stories line by line, with plotIdx holding the index of the next line to show in both
 * dialogs. OnShowed looks the story up and shows its first line, each ClickBackground moves on,
 * and runEnd closes the dialog once the lines run out or the player skips. A missing or empty
 * story takes the same exit, so whoever waits for the end event still gets it. KivPlotPending
 * keeps story ids in the local store, and KivUIPlot2 crosses its id off when it ends.
 */
#include "game/ui/KivUIPlot.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIPlotItem);
REGISTER_COMPONENT(KivUIPlot);
REGISTER_COMPONENT(KivUIPlot2);

namespace {

// A story id the table lacks reads as a story without lines, which ends as soon as it shows.
const KivJsonPlotMeta* FindStory(const std::string& id) {
  // The table lookup throws on an unknown id; turning that into null lets the callers treat it
  // through LineCount like an empty story.
  try {
    return KivJsonPlot::GetDataFromId(id);
  } catch (const std::out_of_range&) {
    Hux::Error("no story " + id);
    return nullptr;
  }
}

std::size_t LineCount(const KivJsonPlotMeta* meta) {
  // A positive count also proves that meta is not null, which is what the callers rely on before
  // reading a line.
  return meta != nullptr ? meta->data.size() : 0;
}

constexpr const char* kPendingSeparator = ",";  // between the ids under KivLocalDB::PLOT_PENDING

}  // namespace

// ---- The stories still to tell.

std::vector<std::string> KivPlotPending::List() {
  const std::string text = KivLocalDB::JRead(KivLocalDB::PLOT_PENDING);
  if (text.empty()) return {};
  std::vector<std::string> ids = Split(text, kPendingSeparator);
  // Drops the empty pieces that doubled or trailing separators leave, so "a,,b," reads as a and b.
  std::erase(ids, std::string());
  return ids;
}

void KivPlotPending::Add(const std::string& id) {
  std::vector<std::string> ids = List();
  // The ids are stored joined by commas, so an id must not contain one: it would read back as two.
  if (id.empty() || std::ranges::find(ids, id) != ids.end()) return;
  ids.push_back(id);
  KivLocalDB::JSave(KivLocalDB::PLOT_PENDING, Join(ids, kPendingSeparator));
}

void KivPlotPending::Remove(const std::string& id) {
  std::vector<std::string> ids = List();
  // The store is written only if something was removed, so ending a story that was never pending
  // costs no save.
  if (std::erase(ids, id) == 0) return;
  KivLocalDB::JSave(KivLocalDB::PLOT_PENDING, Join(ids, kPendingSeparator));
}

// ---- A chat bubble.

void KivUIPlotItem::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("pname", pname);
  fields.Required("bk_chat", bk_chat);
}

void KivUIPlotItem::Init(const PlotDataItem& line) {
  // The side follows from leftName alone: a line that has one belongs to the left speaker, any
  // other to the right.
  isLeft = !line.leftName.empty();
  KivGameTools::Text(text, "", KivGameTools::I18ns(line.text));
  KivGameTools::Text(pname, "", KivGameTools::I18ns(isLeft ? line.leftName : line.rightName));
  Start(FitHeight());
  bk_chat->SetLocalScale(Vec3(0));
  // The bubble grows from nothing; for the right speaker it grows to -1 in x, which mirrors it.
  ScaleTo(bk_chat, isLeft ? Vec3(1, 1, 1) : Vec3(-1, 1, 1), kGrowSeconds);
}

Routine KivUIPlotItem::FitHeight() {
  // The background takes its height from the new text only after a layout pass, so measuring waits
  // a moment. A height of 240 is then raised to the minimum of 300, while 420 is kept.
  co_await Seconds(0.01f);
  const float height = bk_chat->Size().y;
  Hux::Log(fmt::format("height=> {}", height));
  GetNode()->SetSize(Vec2(GetNode()->Size().x, std::max(height, kMinHeight)));
}

// ---- The chat story.

void KivUIPlot::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("layout_chat", layout_chat);
  fields.Required("temp_chat_l", temp_chat_l);
  fields.Required("temp_chat_r", temp_chat_r);
  fields.Required("btn_skip", btn_skip);
  fields.Method("ClickBackground", [this] { ClickBackground(); });
}

// In place of the base's set-up: only the skip button.
void KivUIPlot::OnCreate() {
  KivUITools::SetButton<KivButton>(btn_skip, "", [this](KivButtonEvent) { Skip(); });
  KivUITools::SetButton<KivButton>(background, "", [this](KivButtonEvent) { ClickBackground(); });
}

void KivUIPlot::OnShowed() {
  for (Node* bubble : layout_chat->Children()) bubble->Destroy();
  param = Param<KivDialogOpenPlot>();
  plotName = param != nullptr ? param->plotId : std::string();
  meta = FindStory(plotName);
  if (LineCount(meta) == 0) return runEnd();
  AddLine();
}

void KivUIPlot::AddLine() {
  // The caller must have checked that plotIdx is below LineCount; nothing is checked here.
  const PlotDataItem& line = meta->data[plotIdx];
  Node* bubble = (line.leftName.empty() ? temp_chat_r : temp_chat_l)->Clone(layout_chat);
  bubble->SetActive(true);
  ++plotIdx;
  if (auto* view = bubble->GetComponent<KivUIPlotItem>()) view->Init(line);
}

void KivUIPlot::ClickBackground() {
  // In a story of three lines OnShowed adds the first, two taps add the others, and the third tap
  // ends it.
  if (static_cast<std::size_t>(plotIdx) < LineCount(meta)) return AddLine();
  runEnd();
}

void KivUIPlot::Skip() {
  runEnd();
}

void KivUIPlot::runEnd() {
  // A skip and a background tap may both arrive; the check keeps the end event from being
  // published twice for one story.
  if (IsClosed()) return;
  CloseDialog();
  KivEventCheckListenEvent{"KivUIPlot", "runEnd", plotName};
}

// ---- The two-portrait story.

void KivUIPlot2::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_skip", btn_skip);
  fields.Required("left_npc", left_npc);
  fields.Required("right_npc", right_npc);
  fields.Required("left_name", left_name);
  fields.Required("right_name", right_name);
  fields.Required("text", text);
  fields.Method("ClickBackground", [this] { ClickBackground(); });
}

void KivUIPlot2::OnCreate() {
  KivUITools::SetButton<KivButton>(btn_skip, "", [this](KivButtonEvent) { Skip(); });
  KivUITools::SetButton<KivButton>(background, "", [this](KivButtonEvent) { ClickBackground(); });
}

void KivUIPlot2::OnShowed() {
  param = Param<KivDialogOpenPlot2>();
  plotName = param != nullptr ? param->plotId : std::string();
  meta = FindStory(plotName);
  if (LineCount(meta) > 0) ShowLine();
  KivTDLog::PushEvent("plot", plotName);
  // Ending comes last, so that a story without lines is still logged before its dialog closes.
  if (LineCount(meta) == 0) runEnd();
}

void KivUIPlot2::ShowLine() {
  data = meta->data[plotIdx];
  ++plotIdx;
  if (!data.leftName.empty() || !data.rightName.empty()) {
    isLeft = !data.leftName.empty();
    // Portraits and name plates are set up again only when the side changes. first_ forces it for
    // the opening line, since isLastLeft starts as true and a left speaker would look unchanged;
    // allFull forces it after narration, which hid everything.
    if (isLeft != isLastLeft || first_ || allFull) {
      allFull = false;
      left_name->SetActive(isLeft);
      right_name->SetActive(!isLeft);
      SetPortrait(left_npc, isLeft, data.leftImg);
      SetPortrait(right_npc, !isLeft, data.rightImg);
      ColorTo(left_npc, isLeft ? forword : back, kFadeSeconds);
      ColorTo(right_npc, isLeft ? back : forword, kFadeSeconds);
      // A name that is a language key shows in the player's language; any other shows as it stands.
      KivGameTools::Text(isLeft ? left_name.Get() : right_name.Get(), "name",
                         KivGameTools::I18ns(isLeft ? data.leftName : data.rightName));
    }
    isLastLeft = isLeft;
    // Narration does not touch first_ or isLastLeft, so they describe the last line that had a
    // speaker.
    first_ = false;
  } else if (!allFull) {
    // A line without either name is narration. The portraits and plates are hidden at the first
    // such line, and allFull spares the ones that follow.
    left_npc->GetNode()->SetActive(false);
    right_npc->GetNode()->SetActive(false);
    left_name->SetActive(false);
    right_name->SetActive(false);
    allFull = true;
  }
  // Cleared before typing starts, so a tap from here on completes this line instead of skipping
  // past it.
  isTextFinish = false;
  text->SetText("");
  textChat = KivGameTools::I18ns(data.text);
  typing_ = TypeText(text, textChat, kTypeSeconds).OnComplete(Bind([this] { isTextFinish = true; }));
}

void KivUIPlot2::SetPortrait(Image* image, bool active, const std::string& id) {
  Node* node = image->GetNode();
  node->SetActive(!id.empty());
  // A line without a picture for this side hides the portrait and leaves its sprite alone.
  if (id.empty()) return;
  const auto known = dic_img.find(id);
  if (known != dic_img.end()) {
    image->sprite = known->second;
    image->SetNativeSize();
  } else {
    KivResource::LoadResurce(KivGameTools::IntParse(id),
                             Bind([this, image = Ref<Image>(image), id](const KivLoadedAsset& asset) {
                               // The load may finish after the image is gone, hence the check on
                               // the captured reference. A failed load keeps the old sprite and is
                               // not cached, so a later line tries again.
                               if (!asset.sprite || !image) return;
                               dic_img[id] = asset.sprite;
                               image->sprite = asset.sprite;
                               // Portraits differ in size, so the image is resized with each new
                               // sprite.
                               image->SetNativeSize();
                             }));
  }
  // The listener is drawn slightly smaller, at 0.95, and dimmed, so that the speaker stands out.
  quence = ScaleTo(node, Vec3(active ? 1 : kInactiveScale), kFadeSeconds);
  ColorTo(image, active ? forword : back, kFadeSeconds);
}

void KivUIPlot2::ClickBackground() {
  if (!isTextFinish) {
    // The first tap on a line that is still typing completes it, and the next one advances. The
    // typing is stopped before the full text is set, so it cannot write a partial text over it,
    // and the flag is set here without relying on the completion callback.
    typing_.Kill();
    text->SetText(textChat);
    isTextFinish = true;
    return;
  }
  if (static_cast<std::size_t>(plotIdx) < LineCount(meta)) return ShowLine();
  runEnd();
}

void KivUIPlot2::Skip() {
  quence.Kill();
  runEnd();
}

void KivUIPlot2::OfferPending() {
  // List returns its own copy, so stories that end and remove themselves do not disturb this loop.
  // An id stays stored until its runEnd, so a story interrupted again is offered again.
  for (const std::string& id : KivPlotPending::List()) KivDialogOpenPlot2{id}.OpenDialog();
}

void KivUIPlot2::runEnd() {
  if (IsClosed()) return;
  // A story that was not pending passes through here unchanged, as Remove ignores unknown ids.
  KivPlotPending::Remove(plotName);
  CloseDialog();
  KivEventCheckListenEvent{"KivUIPlot2", "runEnd", plotName};
}

}  // namespace KivFramework

/*
 * Fills a dialog with cells cloned from two hidden templates, one list for portraits and one for
 * countries, and saves the player's choice on confirm. A click on a cell runs the callback that
 * InitUI gave it. A portrait pick is kept in headid, while a country pick is kept only as the text
 * of selectCT, and SetUpdate joins the two into the icon string. The name goes its own way:
 * NameChange paints the confirm button as the text changes, and IsConfirm checks and stores it.
 * User data has to be written before KivEventUpdateName goes out, since the settings dialog reads
 * it again on that event.
 */
#include "game/ui/KivUISetName.h"

#include "engine/ui/Label.h"
#include "game/common/KivCountryManager.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivHeadManager.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFitScreen.h"
#include "game/lib/ui/KivUITools.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

REGISTER_COMPONENT(KivSetItem);
REGISTER_COMPONENT(KivUISetName);

namespace {

constexpr char kNoCountry[] = "0";
// The tip for a name that Ischeckname refuses: which characters a name may hold.
constexpr char kNameCharacters[] = "profile.name_chars";

// Counts UTF-16 units rather than bytes, as kMinName does: two Chinese characters are six bytes in
// UTF-8 but give 2 here, while one Latin letter gives 1 and is too short.
int Utf16Length(const std::string& text) {
  return static_cast<int>(ToUtf16(text).size());
}

void ShowPicture(Image* image, const std::string& path) {
  if (image != nullptr) KivGameTools::SetHead(image->GetNode(), path);
}

}  // namespace

// ---- One cell.

void KivSetItem::Describe(Fields& fields) {
  // The references are optional because InitUI gets its cells through GetOrAddComponent, and a
  // component added there has none of them set. PitchOnHead therefore tests each before use.
  fields.Value("sprites", sprites);
  fields.Optional("parent", parent);
  fields.Optional("frame", frame);
  fields.Optional("tick", tick);
}

// The index must match the cell's place among the portrait cells, since PitchOnHead finds the
// siblings again by the name built here. With index 3 the node becomes "item3".
void KivSetItem::InitHead(int index, std::function<void()> callback) {
  headIdx = index;
  headFunc = std::move(callback);
  GetNode()->name = fmt::format("item{}", index);
  KivUITools::SetButton<KivButton>(GetNode(), "", [this](KivButtonEvent) { PitchOnHead(); });
}

void KivSetItem::PitchOnHead() {
  // Without the layout there are no siblings to clear, so the click does nothing and headFunc
  // isn't called; InitUI sets parent before InitHead for this reason.
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (i == headIdx) {
      if (frame && sprites.size() >= 2) frame->sprite = sprites[1];
      if (tick) tick->SetActive(true);
      if (headFunc) headFunc();
      continue;
    }
    // ChildCount may be larger than the number of cells. With cells item0 and item1 and one other
    // child, i runs to 2, "item2" isn't found and the step is skipped.
    Node* sibling = parent->Find(fmt::format("item{}", i));
    if (sibling == nullptr) continue;
    auto* siblingFrame = sibling->Require<Image>("head_frame");
    if (siblingFrame != nullptr && !sprites.empty()) siblingFrame->sprite = sprites[0];
    KivGameTools::Sh(sibling, "tick", false);
  }
}

// The code is kept twice: as the node's name and in locate, which TextChange compares with the
// filter.
void KivSetItem::InitCountry(const std::string& code, std::function<void()> callback) {
  locate = code;
  countryFunc = std::move(callback);
  GetNode()->name = code;
  KivUITools::SetButton<KivButton>(GetNode(), "", [this](KivButtonEvent) { PitchOnCountry(); });
}

void KivSetItem::PitchOnCountry() {
  if (countryFunc) countryFunc();
}

// ---- The dialog.

void KivUISetName::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_confirm", btn_confirm);
  fields.Required("btn_arrow", btn_arrow);
  fields.Required("inputd", inputd);
  fields.Required("cInputd", cInputd);
  fields.Required("selectn", selectn);
  fields.Required("badage", badage);
  fields.Required("head_item", head_item);
  fields.Required("country_item", country_item);
  fields.Required("lay_head", lay_head);
  fields.Required("lay_country", lay_country);
  fields.Required("myhead", myhead);
  fields.Required("myCountry", myCountry);
  fields.Required("selectCT", selectCT);
  fields.Value("confirm_sprites", confirm_sprites);
}

void KivUISetName::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_confirm, "", [this](KivButtonEvent) { IsConfirm(); });
  KivUITools::SetButton<KivButton>(btn_arrow, "", [this](KivButtonEvent) { SelectBadge(); });
  KivUITools::SetButton<KivButton>(badage, "", [this](KivButtonEvent) { SelectBadge(); });
  cInputd->changed.Listen(this, [this](const std::string& text) { TextChange(text); });
  inputd->changed.Listen(this, [this](const std::string& text) { NameChange(text); });
}

void KivUISetName::OnShowed() {
  KivDialog::OnShowed();
  KivFitScreen::FitScale(background, content);
}

// Starts from the stored name and icon, replaces ids the tables can't resolve with defaults,
// builds both lists and then shows the current choice. Rows with id 0 count as no real entry
// throughout: they are neither accepted as the current choice nor given a cell.
void KivUISetName::InitUI() {
  KivUserLogic* user = KivUserLogic::Instance();
  inputd->SetText(user->GetD(KivUserData::NKname));
  // Called directly so that the confirm button gets its first look whether or not SetText raises
  // the changed signal.
  NameChange(inputd->Text());

  const std::string icon = user->GetD(KivUserData::Icon);
  headid = KivGameTools::IntParse(KivGameTools::GetIconInfo(KivGameTools::ICON_URL, icon));
  badgeid = KivGameTools::GetIconInfoCid(icon);

  KivCountryManager* countries = KivCountryManager::Instance();
  KivHeadManager* heads = KivHeadManager::Instance();
  const KivJsonCountryMeta* country = countries->GetCountry(badgeid);
  // The fallback isn't written to badgeid. It reaches the saved icon through selectCT, which
  // RefreshNowBadge fills at the end of this method.
  if (country == nullptr || country->id == 0) country = countries->GetDefCountryId();
  const KivJsonHeadMeta* portrait = heads->GetHead(headid);
  if (portrait == nullptr || portrait->id == 0) {
    // A portrait the table lacks shows, and is saved as, the first real one.
    portrait = heads->GetDefHeadId();
    headid = portrait != nullptr ? portrait->id : 0;
  }

  // The template is switched off so that it doesn't show as a cell of its own; each clone is then
  // switched on explicitly.
  head_item->SetActive(false);
  int index = 0;
  for (const KivJsonHeadMeta& row : heads->GetList()) {
    if (row.id == 0) continue;
    Node* cell = head_item->Clone(lay_head);
    cell->SetActive(true);
    KivGameTools::SetHead(KivGameTools::Require(cell, "icon"), row.path);
    auto* item = cell->GetOrAddComponent<KivSetItem>();
    item->parent = lay_head.Get();
    const int id = row.id;
    const std::string path = row.path;
    // The index grows only for rows that get a cell, so the names run item0, item1, item2 without
    // gaps even where a row is skipped. PitchOnHead counts on that, as it stops at the layout's
    // child count. The row's id travels separately in the callback and needn't equal the index.
    item->InitHead(index++, Bind([this, id, path] {
                     headid = id;
                     RefreshMyHead(path);
                   }));
  }

  country_item->SetActive(false);
  for (const KivJsonCountryMeta& row : countries->GetList()) {
    if (row.id == 0) continue;
    Node* cell = country_item->Clone(lay_country);
    cell->SetActive(true);
    KivGameTools::SetHead(KivGameTools::Require(cell, "icon"), row.path);
    KivGameTools::Text(cell, "label", row.locate);
    const std::string code = row.locate;
    const std::string path = row.path;
    // The panel is open whenever one of its cells can be clicked, so the toggle in IsSelectBadge
    // closes it after the pick.
    cell->GetOrAddComponent<KivSetItem>()->InitCountry(code, Bind([this, code, path] {
                                                         RefreshNowBadge(path, code);
                                                         IsSelectBadge();
                                                       }));
  }

  if (portrait != nullptr) RefreshMyHead(portrait->path);
  if (country != nullptr) RefreshNowBadge(country->path, country->locate);
  selectn->SetActive(false);
}

void KivUISetName::RefreshMyHead(const std::string& path) {
  ShowPicture(myhead, path);
}

void KivUISetName::RefreshNowBadge(const std::string& path, const std::string& code) {
  ShowPicture(myCountry, path);
  // The code "0" changes the picture but leaves the text alone, so "0" is never put in the label
  // that SetUpdate saves from.
  if (code != kNoCountry) selectCT->SetText(code);
}

void KivUISetName::TextChange(const std::string& filter) {
  for (Node* cell : lay_country->Children()) {
    auto* item = cell->GetComponent<KivSetItem>();
    // Children that aren't country cells keep their state; clearing the filter shows only the
    // cells again.
    if (item == nullptr) continue;
    cell->SetActive(filter.empty() || KivGameTools::CompareCase(item->locate, filter));
  }
}

void KivUISetName::NameChange(const std::string& name) {
  auto* image = btn_confirm->GetComponent<Image>();
  // Both pictures must be there before either is indexed. Only the look changes here: the button
  // still takes clicks, and IsConfirm tests the length for itself.
  if (image == nullptr || confirm_sprites.size() < 2) return;
  image->sprite = confirm_sprites[Utf16Length(name) >= kMinName ? 1 : 0];
}

void KivUISetName::IsConfirm() {
  const std::string name = inputd->Text();
  // A name that is too short, or a name change already under way, ends the click without a
  // message.
  if (Utf16Length(name) < kMinName || changing) return;
  KivUserLogic* user = KivUserLogic::Instance();
  // An unchanged name skips the character check and the SDK call, so a player who changes only the
  // portrait or country still gets them saved. A refused name leaves the dialog open with nothing
  // stored.
  if (name != user->GetD(KivUserData::NKname)) {
    if (!KivGameTools::Ischeckname(name)) return KivDialogOpenMSG(kNameCharacters).OpenWarringDialog();
    changing = true;
    KivSdkIns::Runf("Chgnkn", name);
    user->SetD(KivUserData::NKname, name);
  }
  SetUpdate();
  CloseDialog();
}

void KivUISetName::SetUpdate() {
  // The country code comes first and the portrait id second: code "FR" with portrait 7 is stored
  // as "FR||7". InitUI and the settings dialog take the string apart again through KivGameTools.
  KivUserLogic::Instance()->SetD(KivUserData::Icon, fmt::format("{}||{}", selectCT->Text(), headid));
  KivEventUpdateName{"nknname"};
}

void KivUISetName::SelectBadge() {
  IsSelectBadge();
}

// Flips the country panel. The variable open holds the state before the flip, so the button's
// label shows when the panel has just closed and hides when it has just opened.
void KivUISetName::IsSelectBadge() {
  const bool open = selectn->IsActiveSelf();
  selectn->SetActive(!open);
  KivGameTools::Sh(badage, "label", open);
}

}  // namespace KivFramework

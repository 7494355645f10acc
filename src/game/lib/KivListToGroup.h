// Indexes a list of items by several keys in one pass: add a rule for each index, then call EachAll.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

template <class T, class K>
class KivListToGroupRule {
 public:
  using KeyFunc = std::function<K(const T&, KivListToGroupRule&)>;
  using DoneFunc = std::function<void(KivListToGroupRule&)>;

  KivListToGroupRule(bool isUseList, KeyFunc func, DoneFunc funcDone)
      : isUseList_(isUseList), func_(std::move(func)), funcDone_(std::move(funcDone)) {}

  std::map<K, T> dict;                   // the last item of each key
  std::map<K, std::vector<T>> dictList;  // with `isUseList`: all of them

  // For the key function: leaves out the item that it is looking at.
  void SkipCurrectData() { skip_ = true; }

  void AddData(const T& item) {
    skip_ = false;
    const K key = func_(item, *this);
    if (skip_) return;
    if (isUseList_) {
      dictList[key].push_back(item);
    } else {
      dict.insert_or_assign(key, item);
    }
  }
  void Done() {
    if (funcDone_) funcDone_(*this);
  }

 private:
  bool isUseList_;
  KeyFunc func_;
  DoneFunc funcDone_;
  bool skip_ = false;
};

template <class T>
class KivListToGroup {
 public:
  explicit KivListToGroup(std::vector<T> list) : list_(std::move(list)) {}

  template <class K, class Rule = KivListToGroupRule<T, K>>
  Rule& AddRule(bool isUseList, typename Rule::KeyFunc func, typename Rule::DoneFunc funcDone = {}) {
    auto rule = std::make_shared<Rule>(isUseList, std::move(func), std::move(funcDone));
    rules_.push_back({[rule](const T& item) { rule->AddData(item); }, [rule] { rule->Done(); }});
    return *rule;
  }

  void EachAll() {
    for (const T& item : list_) {
      for (const AnyRule& rule : rules_) rule.addData(item);
    }
    for (const AnyRule& rule : rules_) rule.done();
  }

 private:
  struct AnyRule {
    std::function<void(const T&)> addData;
    std::function<void()> done;
  };

  std::vector<T> list_;
  std::vector<AnyRule> rules_;
};

}  // namespace KivFramework

// The family of config tables. A table file is {"datas": [row, ...]}; loading it fills class-wide indexes
// that are read through static lookups for the rest of the run.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

// A number inside one of a row's texts. Throws JsonError for anything else.
int ParseTableInt(std::string_view text);

class IKivJsonDataBase {
 public:
  virtual ~IKivJsonDataBase() = default;

  // Replaces the table's rows. Throws JsonError naming the row at fault; the rows before it stay.
  virtual void Init(std::string_view text) = 0;
};

// Row is any record with a FromJson.
template <class Row>
class KivJsonDataBase : public IKivJsonDataBase {
 public:
  void Init(std::string_view text) override {
    const Json file = Json::Parse(text);
    if (!file["datas"].IsArray()) throw JsonError("\"datas\" must be an array of rows");
    Clear();
    int number = 1;
    for (const Json& row : file["datas"].Items()) {
      try {
        Add(row.As<Row>());
      } catch (const JsonError& error) {
        Json::ThrowInside(fmt::format("row {}", number), error);
      }
      ++number;
    }
  }

 protected:
  virtual void Clear() {}
  virtual void Add(Row row) = 0;
};

// Rows found by key and walked in file order. A row never moves, so pointers to it stay good.
template <class Key, class Row>
class KivRowIndex {
 public:
  Row& Add(const Key& key, Row row) {
    if (byKey_.contains(key)) throw JsonError(fmt::format("the key {} is used twice", key));
    return *(byKey_[key] = &rows_.emplace_back(std::move(row)));
  }
  void Clear() {
    byKey_.clear();
    rows_.clear();
  }

  // Null for a key without a row.
  const Row* Find(const Key& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
  }
  // Throws std::out_of_range for a key without a row.
  Row& At(const Key& key, std::string_view table) {
    if (!byKey_.contains(key)) throw std::out_of_range(fmt::format("{} has no row {}", table, key));
    return *byKey_[key];
  }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  std::size_t size() const { return rows_.size(); }

 private:
  std::deque<Row> rows_;
  std::map<Key, Row*> byKey_;
};

// A table with one row for each value of the field `kKey`.
template <class Key, class Row, Key Row::*kKey = &Row::id>
class KivJsonKeyedTable : public KivJsonDataBase<Row> {
 public:
  using Index = KivRowIndex<Key, Row>;

  // All rows:   for (const auto& row : KivJsonHead::GetDic())
  static const Index& GetDic() { return *dictTile; }

 protected:
  void Clear() override { dictTile->Clear(); }
  void Add(Row row) override {
    const Key key = row.*kKey;
    dictTile->Add(key, std::move(row));
  }

  static inline ProcessLocal<Index> dictTile;
};

}  // namespace KivFramework

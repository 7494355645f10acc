// Loads the default board, the configuration and every table of the index "data/db_cache", once at boot.
#pragma once

#include <functional>
#include <memory>

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

class KivJsonMeta : public Object {
 public:
  // Gets the resources that could not be loaded, each with its reason, such as
  // "data/level: row 2: the key 1 is used twice".
  using LoadFailed = std::function<void(const std::vector<std::string>& files)>;
  using LoadAllFinish = std::function<void()>;
  using LoadJsonEnd = std::function<void(int id, int finished, int total)>;

  static KivJsonMeta* Instance();

  // Reads the files now and builds the tables in the next frame, with a KivEventGameDataLoadAll after each.
  // Either the last event has `complete` set or `failed` is called.
  void LoadJsonAll(LoadFailed failed = {});

  // Throws std::logic_error when the id is taken.
  template <class T>
  void AddJsonType(int id) {
    AddTable(id, std::make_unique<T>());
  }
  void LoadText();
  void LoadJson(LoadAllFinish finish, LoadJsonEnd end);
  // Builds one table and counts it. Throws JsonError for a bad text.
  void InitJsonData(int id, std::string_view text);

  // The default board's 60 cell texts, at column * 6 + row with row 0 at the bottom; "" for an absent cell.
  std::vector<std::string> defBoardData;

 private:
  struct TableFile {
    int id;
    std::string path;
  };

  void AddTable(int id, std::unique_ptr<IKivJsonDataBase> table);
  void RegisterTables();
  void LoadConfig();
  std::vector<TableFile> LoadIndex();
  void BuildTables(const std::vector<TableFile>& files);
  void Load(const std::string& path, const std::function<void(const std::string& text)>& use);

  std::map<int, std::unique_ptr<IKivJsonDataBase>> jsonTypes_;
  LoadAllFinish finishFunc_;
  LoadJsonEnd loadFunc_;
  LoadFailed failedFunc_;
  std::vector<std::string> failures_;
  int loadCount_ = 0;
  int finishCount_ = 0;
};

}  // namespace KivFramework

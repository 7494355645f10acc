// The finished great room, against the drawing floor.
#include "Goals.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "room/AuthoredRoom.h"

namespace {

using namespace engine;

constexpr int kCottage = 2;
constexpr double kTimesTheFloor = 5;

void FinishedRoom(benchmark::State& state, const std::string& name, float degreesPerFrame) {
  Runtime runtime;
  Log::SetPrintedFrom(LogType::Warning);
  room::AuthoredRoom room(1);
  room.ShowLevel(kCottage);
  Node& camera = *room.CameraAt(-1).GetNode();
  Renderer renderer;
  // Draws once ahead of the loop, so that the work of a first picture stays out of the times.
  renderer.Capture();

  Vec3 angles = camera.WorldEuler();
  std::vector<double> times;
  for (auto _ : state) {
    // At 0.05 degrees a frame, 150 frames turn the camera by 7.5 degrees. At rest the step is 0,
    // but the rotation is still set, so both cases run the same code.
    angles.y += degreesPerFrame;
    camera.SetWorldEuler(angles);
    times.push_back(bench::Milliseconds([&] {
      runtime.Frame();
      renderer.Draw();
      // Belongs inside the timed part, as it does in the floor's benchmark; otherwise the two
      // times could not be compared.
      renderer.Finish();
    }));
    state.SetIterationTime(times.back() / 1000);
  }

  bench::Note(name, bench::Median(times), "ms");
  // There is no floor if the DrawingFloor benchmark has not run earlier in this process. The time
  // is then noted without a goal.
  if (const auto floor = bench::Noted(bench::kDrawingFloor)) {
    bench::AtMost("  " + name + " against the floor", bench::Median(times) / *floor, kTimesTheFloor, "times");
  }
}
BENCHMARK_CAPTURE(FinishedRoom, AtRest, "Room at rest", 0)
    ->Iterations(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinishedRoom, Turning, "Room, turning", 0.05f)
    ->Iterations(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// The one home of what the process keeps outside a scene: the backends the platform installs,
// the services over the data folder, folder overrides, run settings and warn-once marks. Each
// layer keeps its pieces here as parts (any default-constructible type, usually private to the
// file that uses it), so the engine knows none of them and one Reset puts every layer's part
// back as the process started: the next run, or the next test, finds nothing of the last one.
#include <memory>
#include <vector>

class ProcessState {
 public:
  /// This process's `Part`, default-made on first use. It stays at the same address for the
  /// whole process (Reset refills it in place), so a reference to it may be kept.
  template <class Part>
  static Part& Get() {
    static Part& part = Adopt(std::make_unique<Slot<Part>>());
    return part;
  }

  /// Every part back to its default, the newest first. For the end of a run: backends the
  /// platform installed go too, so no platform may still be open.
  static void Reset();

 private:
  struct AnySlot {
    virtual ~AnySlot() = default;
    virtual void Reset() = 0;
  };
  // A part with a Reset of its own (one that must take its lock first) is reset by it.
  template <class Part>
  struct Slot : AnySlot {
    Part value{};
    void Reset() override {
      if constexpr (requires { value.Reset(); })
        value.Reset();
      else
        value = Part{};
    }
  };
  template <class Part>
  static Part& Adopt(std::unique_ptr<Slot<Part>> slot) {
    Part& value = slot->value;
    Keep(std::move(slot));
    return value;
  }
  static void Keep(std::unique_ptr<AnySlot> slot);
  static std::vector<std::unique_ptr<AnySlot>>& Slots();
};

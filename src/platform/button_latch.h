#pragma once
// One mouse button as the program reads it. The program reads the buttons only now and then
// (a pass over a large figure can take a while), so a press or a release is kept until the
// program has read it, however short the click was; the next change waits meanwhile. At most
// one click waits behind the state shown: older ones give way to it.
namespace gyro {

class ButtonLatch {
 public:
  // A press (true) or release from the window system.
  void Change(bool down);
  // A read of the button by the program.
  bool Read() {
    read_ = true;
    return shown_;
  }
  // Between two takes of events: a state that has been read gives way to the next one.
  void Advance();
  // The state the program sees, without reading it.
  bool Down() const { return shown_; }

 private:
  bool Last() const { return queued_ % 2 == 0 ? shown_ : !shown_; }

  bool shown_ = false;
  bool read_ = true;
  int queued_ = 0;  // changes waiting behind the shown state; they alternate
};

}  // namespace gyro

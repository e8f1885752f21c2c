#include "platform/audio/audio_output.h"

#include <atomic>
#include <chrono>
#include <vector>

#include <QAudioDevice>
#include <QAudioSink>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "base/log.h"
#include "platform/audio/mixer.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;

// How far the mixer runs ahead of the speakers, and so how late an effect is heard.
constexpr std::chrono::microseconds kBuffered = 60ms;
constexpr auto kFeedPeriod = 10ms;

// Qt warns when it finds no sound server, which is no fault: many machines have none. While this
// lives, what Qt says on the calling thread is logged as mere information.
class QuietQt {
 public:
  QuietQt() {
    quiet_ = true;
    usual_ = qInstallMessageHandler(Handle);
  }
  ~QuietQt() { qInstallMessageHandler(usual_); }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (quiet_) {
      LogInfo("Audio: {}", message.toStdString());
    } else if (const QtMessageHandler usual = usual_) {
      usual(type, context, message);
    }
  }

  // Qt's handler is one plain function for the whole process, so it can carry no state of its own.
  static inline thread_local bool quiet_ = false;
  static inline std::atomic<QtMessageHandler> usual_ = nullptr;
};

QAudioDevice FindDevice() {
  const QuietQt quiet;
  return QMediaDevices::defaultAudioOutput();
}

QAudioFormat StreamFormat() {
  QAudioFormat format;
  format.setSampleRate(kAudioSampleRate);
  format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

void Feed(Mixer& mixer, const QAudioSink& sink, QIODevice& stream) {
  std::vector<AudioFrame> frames(sink.bytesFree() / kAudioFrameBytes);
  if (frames.empty()) return;
  mixer.Render(frames);
  stream.write(reinterpret_cast<const char*>(frames.data()), std::span(frames).size_bytes());
}

class OutputThread : public QThread {
 public:
  explicit OutputThread(Mixer& mixer) : mixer_(mixer) { setObjectName("audio"); }

 private:
  void run() override {
    const QAudioDevice device = FindDevice();
    if (device.isNull()) return LogInfo("There is no audio device");

    QAudioSink sink(device, StreamFormat());
    sink.setBufferSize(sink.format().bytesForDuration(kBuffered.count()));
    // The sink deletes its stream when the sound server goes away.
    const QPointer<QIODevice> stream = sink.start();

    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.callOnTimeout([&] { stream ? Feed(mixer_, sink, *stream) : quit(); });
    feeder.start(kFeedPeriod);
    exec();
  }

  Mixer& mixer_;
};

bool HasScreen() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         QGuiApplication::platformName() != "offscreen";
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : thread_(std::make_unique<OutputThread>(mixer)) {
  if (HasScreen()) thread_->start();
}

AudioOutput::~AudioOutput() {
  thread_->quit();
  thread_->wait();
}

}  // namespace diraraz

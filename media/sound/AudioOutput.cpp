#include "AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace tikirama {

namespace {

// About 80 ms of sound between the mixer and the speaker. The Qt sink feeds
// PulseAudio in 20 ms periods and only while a whole period fits, so the
// buffer must hold several periods or playback never starts; the server
// grants about three quarters of the request to the stream, and a restarted
// sound is still heard within a frame or two of the spin animation.
constexpr qsizetype SinkBufferBytes = MixRate * 80 / 1000 * MixChannels * sizeof(std::int16_t);
constexpr int SilentTickMs = 10;

QAudioFormat MixFormat() {
  QAudioFormat format;
  format.setSampleRate(MixRate);
  format.setChannelCount(MixChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

AudioOutput::AudioOutput(MixingDevice& mixer, OutputChoice choice) : mixer_(mixer), home_(std::make_unique<QObject>()) {
  thread_.setObjectName("tikirama audio");
  thread_.start();
  home_->moveToThread(&thread_);
  if (choice == OutputChoice::SystemDefault && !QMediaDevices::audioOutputs().isEmpty()) OpenDevice();
  else OpenSilent();
}

AudioOutput::~AudioOutput() { Close(); }

OutputKind AudioOutput::Kind() const { return kind_; }

void AudioOutput::OpenDevice() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QMetaObject::invokeMethod(
      home_.get(),
      [this, device] {
        auto* sink = new QAudioSink(device, MixFormat(), home_.get());
        sink->setBufferSize(SinkBufferBytes);
        sink->start(&mixer_);
        if (sink->error() != QAudio::NoError) {
          delete sink;
          return;
        }
        // A device that fails later (unplugged, server gone) gives way to silence.
        QObject::connect(sink, &QAudioSink::stateChanged, home_.get(), [this, sink](QAudio::State state) {
          if (state == QAudio::StoppedState && sink->error() != QAudio::NoError && kind_ == OutputKind::Device) {
            sink->deleteLater();
            OpenSilent();
          }
        });
        kind_ = OutputKind::Device;
      },
      Qt::BlockingQueuedConnection);
  if (kind_ != OutputKind::Device) OpenSilent();
}

void AudioOutput::OpenSilent() {
  const auto start = [this] {
    auto* clock = new QTimer(home_.get());
    clock->setTimerType(Qt::PreciseTimer);
    clock->setInterval(SilentTickMs);
    auto elapsed = std::make_shared<QElapsedTimer>();
    auto framesRead = std::make_shared<qint64>(0);
    elapsed->start();
    // Each tick reads exactly the frames that real time has brought since
    // the start, so the mixer advances as it would on a device.
    QObject::connect(clock, &QTimer::timeout, home_.get(), [this, elapsed, framesRead] {
      const qint64 due = elapsed->nsecsElapsed() * MixRate / 1'000'000'000 - *framesRead;
      if (due <= 0) return;
      std::vector<std::int16_t> block(static_cast<std::size_t>(due * MixChannels));
      mixer_.Render(block);
      *framesRead += due;
    });
    clock->start();
    kind_ = OutputKind::Silent;
  };
  if (QThread::currentThread() == &thread_) start();
  else QMetaObject::invokeMethod(home_.get(), start, Qt::BlockingQueuedConnection);
}

void AudioOutput::Close() {
  if (!thread_.isRunning()) return;
  QMetaObject::invokeMethod(
      home_.get(),
      [this] {
        for (auto* sink : home_->findChildren<QAudioSink*>()) sink->stop();
        // Deleting one child may take others with it, so each is held by a
        // guarded pointer that notices.
        std::vector<QPointer<QObject>> children;
        for (QObject* child : home_->children()) children.emplace_back(child);
        for (auto& child : children) delete child.data();
      },
      Qt::BlockingQueuedConnection);
  kind_ = OutputKind::Closed;
  thread_.quit();
  thread_.wait();
}

}  // namespace tikirama

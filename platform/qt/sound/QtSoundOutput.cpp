#include "QtSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QPointer>
#include <vector>

#include "SampleSource.h"
#include "StreamReader.h"

namespace tikirama {

namespace {

// About 80 ms of sound between the mixer and the speaker. The Qt sink feeds
// PulseAudio in 20 ms periods and only while a whole period fits, so the
// buffer must hold several periods or playback never starts; the server
// grants about three quarters of the request to the stream.
constexpr qsizetype SinkBufferBytes = MixRate * 80 / 1000 * MixChannels * sizeof(std::int16_t);

QAudioFormat MixFormat() {
  QAudioFormat format;
  format.setSampleRate(MixRate);
  format.setChannelCount(MixChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

QtSoundOutput::QtSoundOutput() : home_(std::make_unique<QObject>()) {
  thread_.setObjectName("tikirama audio");
  thread_.start();
  home_->moveToThread(&thread_);
}

QtSoundOutput::~QtSoundOutput() { Close(); }

bool QtSoundOutput::Open(SoundStream& stream) {
  if (QMediaDevices::audioOutputs().isEmpty() || !thread_.isRunning()) return false;
  stream_ = &stream;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  bool opened = false;
  QMetaObject::invokeMethod(
      home_.get(),
      [this, device, &opened] {
        auto* reader = new StreamReader(*stream_, home_.get());
        auto* sink = new QAudioSink(device, MixFormat(), home_.get());
        sink->setBufferSize(SinkBufferBytes);
        reader->SetSink(sink);
        sink->start(reader);
        if (sink->error() != QAudio::NoError) {
          delete sink;
          delete reader;
          return;
        }
        QObject::connect(sink, &QAudioSink::stateChanged, home_.get(), [this, sink](QAudio::State state) {
          if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
            sink->deleteLater();
            GiveWayToSilence();
          }
        });
        opened = true;
      },
      Qt::BlockingQueuedConnection);
  return opened;
}

void QtSoundOutput::GiveWayToSilence() { silence_.Open(*stream_); }

void QtSoundOutput::Resume() {
  silence_.Resume();
  if (!thread_.isRunning()) return;
  QMetaObject::invokeMethod(
      home_.get(),
      [this] {
        for (auto* reader : home_->findChildren<StreamReader*>()) reader->WakeIfNeeded();
      },
      Qt::QueuedConnection);
}

bool QtSoundOutput::Suspended() const {
  if (!thread_.isRunning()) return false;
  bool suspended = false;
  QMetaObject::invokeMethod(
      home_.get(),
      [this, &suspended] {
        for (auto* sink : home_->findChildren<QAudioSink*>()) suspended |= sink->state() == QAudio::SuspendedState;
      },
      Qt::BlockingQueuedConnection);
  return suspended;
}

void QtSoundOutput::Close() {
  silence_.Close();
  if (!thread_.isRunning()) return;
  QMetaObject::invokeMethod(
      home_.get(),
      [this] {
        // Reset drops what the server still holds; a stop would wait until it
        // had played, which on a sink with a long buffer keeps the program
        // from ending for a second or two after its window has gone.
        for (auto* sink : home_->findChildren<QAudioSink*>()) sink->reset();
        // Deleting one child may take others with it, so each is held by a
        // guarded pointer that notices.
        std::vector<QPointer<QObject>> children;
        for (QObject* child : home_->children()) children.emplace_back(child);
        for (auto& child : children) delete child.data();
      },
      Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

}  // namespace tikirama

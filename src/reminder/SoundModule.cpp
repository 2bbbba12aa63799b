// The sound back end module: the desktop's event-sound library (libcanberra) behind
// TSoundOutput. It plays through the desktop's sound server (or ALSA where none runs) and
// reports the end from its own thread; the report reaches the caller on the main thread.
#include "reminder/SoundOutput.h"

#include <QFile>
#include <QObject>
#include <canberra.h>

#include <atomic>
#include <functional>

namespace {

class TCanberraOutput final : public TSoundOutput
{
public:
    ~TCanberraOutput() override
    {
        if (FContext)
            ca_context_destroy(FContext);
    }

    bool HasDevice() override
    {
        if (!FContext) {
            if (ca_context_create(&FContext) != CA_SUCCESS) {
                FContext = nullptr;
                return false;
            }
            ca_context_change_props(FContext, CA_PROP_APPLICATION_NAME, "Taskwick", CA_PROP_APPLICATION_ID,
                                    "example.corvalen.Taskwick", CA_PROP_APPLICATION_ICON_NAME,
                                    "example.corvalen.Taskwick", nullptr);
        }
        // Opens the first back end that works (the sound server's, else ALSA); asked anew each
        // time until one opens, since a sound server may start later in the session.
        if (!FOpen)
            FOpen = ca_context_open(FContext) == CA_SUCCESS;
        return FOpen;
    }

    void Play(const QString& file, std::function<void(bool)> done) override
    {
        Stop();
        if (!HasDevice()) {
            if (done)
                done(true);
            return;
        }
        FDone = std::move(done);
        const uint32_t id = ++FSerial;
        ca_proplist* properties = nullptr;
        ca_proplist_create(&properties);
        ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, QFile::encodeName(file).constData());
        ca_proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");
        ca_proplist_sets(properties, CA_PROP_EVENT_ID, "alarm-clock-elapsed");
        ca_proplist_sets(properties, CA_PROP_EVENT_DESCRIPTION, "Reminder");
        // Played every time, never from the library's cache of event sounds.
        ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        const int started = ca_context_play_full(FContext, id, properties, &TCanberraOutput::Finished, this);
        ca_proplist_destroy(properties);
        if (started != CA_SUCCESS)
            Finish(id, true);
    }

    void Stop() override
    {
        if (!FDone)
            return;
        ca_context_cancel(FContext, FSerial);
        Finish(FSerial, false);
    }

private:
    // Called by the library on a thread of its own when the sound with `id` has ended.
    static void Finished(ca_context*, uint32_t id, int error, void* data)
    {
        auto* output = static_cast<TCanberraOutput*>(data);
        const bool failed = error != CA_SUCCESS && error != CA_ERROR_CANCELED;
        QMetaObject::invokeMethod(
            &output->FReceiver, [output, id, failed] { output->Finish(id, failed); }, Qt::QueuedConnection);
    }

    // The sound `id` has ended: its caller hears of it once; a report of an earlier sound,
    // stopped meanwhile, is dropped.
    void Finish(uint32_t id, bool failed)
    {
        if (id != FSerial)
            return;
        if (auto done = std::exchange(FDone, {}))
            done(failed);
    }

    ca_context* FContext = nullptr;
    bool FOpen = false;
    uint32_t FSerial = 0;
    std::function<void(bool)> FDone;
    QObject FReceiver; // made on the main thread: the library's reports are posted to it
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput* taskwick_create_sound_output()
{
    return new TCanberraOutput();
}

// A plain-text channel to a room server, and the one duplex stream of raw messages that the room
// hub speaks over it ("/IRoomHub/Connect"). Nothing here knows what the messages mean.
//
// Threads: a channel and its streams may be used from any thread. `Read` blocks, and belongs to
// the one worker that receives; everything else returns at once or within its deadline.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace diraraz {

class HubStream {
 public:
  virtual ~HubStream() = default;

  // Sends one message, in the order of the calls, without waiting for the network. False once the
  // stream has ended, or the client's side has been closed.
  virtual bool Write(std::string message) = 0;

  // The next message, or nothing once the stream has ended or been cancelled.
  virtual std::optional<std::string> Read() = 0;

  // Tells the server that no more messages come; reading goes on.
  virtual void CloseWrites() = 0;

  // Ends the stream at once; a blocked `Read` returns nothing. Letting go of it does the same, and
  // waits the moment it takes the transport to confirm the end.
  virtual void Cancel() = 0;
};

class HubChannel {
 public:
  enum class State { Idle, Connecting, Ready, TransientFailure, Shutdown };

  virtual ~HubChannel() = default;

  // "host:port".
  virtual std::string Target() const = 0;
  virtual State GetState() const = 0;

  // Waits until the channel is ready, through transient failures, for at most `seconds` of real
  // time or until `stop` is requested. True when it is ready.
  virtual bool WaitForConnected(double seconds, std::stop_token stop) = 0;

  // Opens the hub's stream, with no headers and no deadline. Nothing when the channel is shut.
  virtual std::unique_ptr<HubStream> OpenStream() = 0;

  // Closes the channel and ends its streams at once; never waits on the network.
  virtual void Shutdown() = 0;

  static std::string_view StateName(State state);

  // A gRPC channel, unless a test has put a factory of its own in place.
  static std::shared_ptr<HubChannel> Create(const std::string& host, int port);

  using Factory = std::shared_ptr<HubChannel> (*)(const std::string& host, int port);
  static void SetFactoryForTesting(Factory factory);
};

}  // namespace diraraz

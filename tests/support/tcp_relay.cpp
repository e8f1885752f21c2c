/*
 * Relays connections on loopback and follows the server's HTTP/2 frames to know where to cut one.
 * `Accept` runs on a thread of its own, and gives each connection a `Link` and a thread in
 * `Relay`. The links also stay in `links_`, under `mutex_`, where `StallMidFrame` arms them.
 * `Relay` asks the link's `Forwardable` how much of each read from the server may go on. A byte in
 * the stop pipe ends the threads' polls when the relay is destroyed.
 */
#include "support/tcp_relay.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cstdint>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace diraraz {
namespace {

constexpr std::size_t kFrameHeaderBytes = 9;
constexpr std::uint8_t kDataFrame = 0;
constexpr std::size_t kChunkBytes = 16 * 1024;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// `send` may take only a part, hence the loop. `MSG_NOSIGNAL` turns a closed peer into an error,
// where SIGPIPE would end the process. A size of 0 succeeds, which a cut at the start of a read
// relies on.
bool SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

// One relayed connection, and where the server's side of it stands in its frames.
struct TcpRelay::Link {
  int client = -1;
  int server = -1;
  // Set on the caller's thread and read on the link's own, hence atomic.
  std::atomic<bool> stallArmed = false;

  // The position in the frame outlives a read, since TCP may split a header or a payload anywhere.
  // `headerBytes` stays at 9 while a payload passes, and goes back to 0 at its end.
  std::array<std::uint8_t, kFrameHeaderBytes> header{};
  std::size_t headerBytes = 0;
  std::uint8_t type = 0;
  std::size_t length = 0;
  std::size_t payloadDone = 0;

  ~Link() {
    if (client >= 0) close(client);
    if (server >= 0) close(server);
  }

  // How many of the server's `size` bytes go on before the stall: all of them, unless the stall is
  // armed and they reach half-way through a DATA frame.
  std::size_t Forwardable(const char* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
      if (payloadDone == length && headerBytes < kFrameHeaderBytes) {
        const std::size_t take = std::min(kFrameHeaderBytes - headerBytes, size - at);
        std::copy_n(data + at, take, header.begin() + static_cast<std::ptrdiff_t>(headerBytes));
        headerBytes += take;
        at += take;
        if (headerBytes == kFrameHeaderBytes) {
          // The length is big-endian in three bytes: 0, 1, 4 gives 260. It leaves out the header
          // itself.
          length = (std::size_t{header[0]} << 16) | (std::size_t{header[1]} << 8) | header[2];
          type = header[3];
          payloadDone = 0;
          // A frame without a payload ends with its header, so the next byte begins another
          // header.
          headerBytes = length == 0 ? 0 : kFrameHeaderBytes;
        }
        continue;
      }
      // With fewer than two bytes, half would be 0 and the cut would not lie inside the payload.
      if (stallArmed && type == kDataFrame && length >= 2) {
        // Of 100 bytes with 30 done and 40 more in this read, 20 go on and 20 are held back. With
        // 70 done the cut comes at once.
        const std::size_t half = length / 2;
        const std::size_t beforeCut = half > payloadDone ? half - payloadDone : 0;
        if (beforeCut <= size - at) return at + beforeCut;
      }
      const std::size_t take = std::min(length - payloadDone, size - at);
      payloadDone += take;
      at += take;
      if (payloadDone == length) headerBytes = 0;
    }
    return size;
  }
};

TcpRelay::TcpRelay(int serverPort) : serverPort_(serverPort) {
  if (pipe(stopPipe_) != 0) throw std::runtime_error("the relay has no pipe");
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which `getsockname` reads back below.
  const sockaddr_in address = Loopback(0);
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0) {
    throw std::runtime_error("the relay cannot listen");
  }
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size);
  port_ = ntohs(bound.sin_port);
  // Started last, as the thread uses the listener and the pipe at once.
  acceptor_ = std::thread([this] { Accept(); });
}

TcpRelay::~TcpRelay() {
  const char stop = 0;
  (void)!write(stopPipe_[1], &stop, 1);
  // Nobody reads the stop byte, so one write wakes every poll. The acceptor is joined first
  // because it alone adds to `threads_`; the sockets close only once no thread uses them.
  acceptor_.join();
  for (std::thread& thread : threads_) thread.join();
  links_.clear();
  close(listener_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

void TcpRelay::StallMidFrame() {
  const std::scoped_lock lock(mutex_);
  for (const auto& link : links_) link->stallArmed = true;
}

void TcpRelay::Accept() {
  while (true) {
    std::array<pollfd, 2> waits{{{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), -1) < 0 || waits[1].revents != 0) return;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    auto link = std::make_shared<Link>();
    link->client = client;
    link->server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(serverPort_);
    if (connect(link->server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      continue;  // Closing the client's side tells it so.
    }
    const int on = 1;
    // Without this, small frames could be held back to be sent together.
    setsockopt(link->client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(link->server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ++connections_;
    const std::scoped_lock lock(mutex_);
    links_.push_back(link);
    threads_.emplace_back([this, link] { Relay(link); });
  }
}

// Forwards both ways until either side closes. Once stalled it forwards nothing more, and reads
// nothing either, until the relay ends; the sockets stay open meanwhile.
void TcpRelay::Relay(const std::shared_ptr<Link>& link) {
  std::array<char, kChunkBytes> buffer{};
  bool stalled = false;
  while (true) {
    // A stalled link waits on the stop alone: poll passes over a negative descriptor.
    std::array<pollfd, 3> waits{{{stopPipe_[0], POLLIN, 0},
                                 {stalled ? -1 : link->client, POLLIN, 0},
                                 {stalled ? -1 : link->server, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), -1) < 0 || waits[0].revents != 0) return;
    if (waits[1].revents != 0) {
      const ssize_t got = recv(link->client, buffer.data(), buffer.size(), 0);
      if (got <= 0 || !SendAll(link->server, buffer.data(), static_cast<std::size_t>(got))) break;
    }
    if (waits[2].revents != 0) {
      const ssize_t got = recv(link->server, buffer.data(), buffer.size(), 0);
      if (got <= 0) break;
      const auto size = static_cast<std::size_t>(got);
      const std::size_t forwarded = link->Forwardable(buffer.data(), size);
      if (!SendAll(link->client, buffer.data(), forwarded)) break;
      // The bytes past the cut are dropped. From here the loop ends only by the return above, so a
      // stalled link never gets to the shutdowns.
      if (forwarded < size) {
        stalled = true;
        ++stalled_;
      }
    }
  }
  // One side has closed: so does the other, as a relay does.
  shutdown(link->client, SHUT_RDWR);
  // Closing is left to `~Link`, as `links_` still holds the descriptors.
  shutdown(link->server, SHUT_RDWR);
}

}  // namespace diraraz

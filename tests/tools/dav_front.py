#!/usr/bin/python3
"""A small HTTP server the sync tests put between the program and Radicale, or in its place.

It writes one JSON line per request it gets to --log: the method, the path, the Host header and
the Authorization header (empty when there was none). What it does with a request:

  --upstream URL     forwards it to the CalDAV server at URL (Radicale) and returns the answer,
                     with the upstream's address in a Location header rewritten to its own;
  --digest U:P       asks for HTTP Digest (MD5, qop=auth) as user U with password P, checks the
                     answer, and forwards with Basic credentials for U:P; anything else gets 401;
  --redirect URL     answers a request whose Host is not URL's with 307 to URL + the path; one
                     that comes to URL's host asks for Basic credentials (and records what came);
  --big-item NAME:MB adds an item NAME of MB megabytes to the calendar's sync listing and to
                     each calendar-multiget that names it (generated as it is sent, never held);
  --huge-listing MB  answers the calendar's sync listing with MB megabytes of responses;
  --doctype          answers the sync listing with a DOCTYPE that declares an entity, used as
                     the sync-token;
  --tls CERT KEY     answers https with this certificate and key.

Without --upstream or --redirect it only records and asks for Basic credentials. It prints its
port on the first line of standard output once it listens.
"""

import argparse
import base64
import hashlib
import http.client
import http.server
import json
import os
import re
import socketserver
import ssl
import sys
import threading
import urllib.parse

ARGS = None
LOG_LOCK = threading.Lock()
REALM = "taskwick-test"
NONCES = set()

MULTISTATUS_END = re.compile(rb"</(?:[A-Za-z0-9_-]+:)?multistatus>\s*$")


def log(handler):
    with LOG_LOCK, open(ARGS.log, "a", encoding="utf-8") as out:
        out.write(json.dumps({"method": handler.command, "path": handler.path,
                              "host": handler.headers.get("Host", ""),
                              "authorization": handler.headers.get("Authorization", "")}) + "\n")


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def digest_fields(header):
    return dict((k, v1 if v1 else v2) for k, v1, v2 in
                re.findall(r'(\w+)=(?:"([^"]*)"|([^\s,]*))', header))


def digest_ok(handler, user, password):
    header = handler.headers.get("Authorization", "")
    if not header.startswith("Digest "):
        return False
    f = digest_fields(header[len("Digest "):])
    if f.get("username") != user or f.get("realm") != REALM or f.get("nonce") not in NONCES:
        return False
    ha1 = md5("%s:%s:%s" % (user, REALM, password))
    ha2 = md5("%s:%s" % (handler.command, f.get("uri", "")))
    if f.get("qop") == "auth":
        expected = md5(":".join([ha1, f["nonce"], f.get("nc", ""), f.get("cnonce", ""), "auth", ha2]))
    else:
        expected = md5(":".join([ha1, f["nonce"], ha2]))
    return f.get("response") == expected


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def answer(self, status, headers=(), data=b""):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def challenge(self, scheme):
        if scheme == "Digest":
            nonce = base64.b64encode(os.urandom(12)).decode()
            NONCES.add(nonce)
            value = 'Digest realm="%s", nonce="%s", qop="auth", algorithm=MD5' % (REALM, nonce)
        else:
            value = 'Basic realm="%s"' % REALM
        self.answer(401, [("WWW-Authenticate", value), ("Content-Type", "text/plain")], b"who are you?")

    def handle_any(self):
        log(self)
        data = self.body()
        if ARGS.redirect:
            target = urllib.parse.urlsplit(ARGS.redirect)
            if self.headers.get("Host", "") != target.netloc:
                self.answer(307, [("Location", ARGS.redirect.rstrip("/") + self.path)])
                return
        if not ARGS.upstream:
            if not self.headers.get("Authorization"):
                self.challenge("Basic")
            else:
                self.answer(207, [("Content-Type", "application/xml")],
                            b'<?xml version="1.0"?><multistatus xmlns="DAV:"/>')
            return
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("host", "authorization", "content-length", "connection",
                                        "accept-encoding")}
        if ARGS.digest:
            user, password = ARGS.digest.split(":", 1)
            if not digest_ok(self, user, password):
                self.challenge("Digest")
                return
            headers["Authorization"] = "Basic " + base64.b64encode(ARGS.digest.encode()).decode()
        elif self.headers.get("Authorization"):
            headers["Authorization"] = self.headers["Authorization"]
        listing = self.command == "REPORT" and b"sync-collection" in data
        multiget = self.command == "REPORT" and b"calendar-multiget" in data
        if listing and ARGS.huge_listing:
            self.huge_listing()
            return
        big_name = big_size = None
        if ARGS.big_item:
            big_name, size = ARGS.big_item.split(":")
            big_size = int(size) * 1024 * 1024
        asks_big = multiget and big_name and big_name.encode() in data
        if asks_big:
            data = re.sub(rb"<[^<>]*href>[^<]*" + re.escape(big_name.encode()) + rb"</[^<>]*href>", b"", data)
        status, answer_headers, answer = self.forward(headers, data)
        if status == 207 and listing and ARGS.doctype:
            answer = self.with_doctype(answer)
        if status == 207 and big_name and (listing or asks_big):
            self.with_big_item(answer_headers, answer, big_name, big_size, asks_big)
            return
        self.answer(status, answer_headers, answer)

    def forward(self, headers, data):
        up = urllib.parse.urlsplit(ARGS.upstream)
        conn = http.client.HTTPConnection(up.hostname, up.port, timeout=60)
        headers["Content-Length"] = str(len(data))
        conn.request(self.command, self.path, body=data, headers=headers)
        reply = conn.getresponse()
        answer = reply.read()
        own = "http://%s" % self.headers.get("Host", "")
        kept = []
        for k, v in reply.getheaders():
            if k.lower() in ("content-length", "connection", "transfer-encoding", "date", "server"):
                continue
            if k.lower() == "location":
                v = v.replace(ARGS.upstream.rstrip("/"), own)
            kept.append((k, v))
        conn.close()
        return reply.status, kept, answer

    def with_doctype(self, answer):
        declared = b'<!DOCTYPE multistatus [<!ENTITY token "http://injected.example/from-the-dtd">]>'
        answer = re.sub(rb"^(<\?xml[^>]*\?>)", lambda m: m.group(1) + declared, answer)
        return re.sub(rb"(<(?:[A-Za-z0-9_-]+:)?sync-token>)[^<]*(</)", rb"\1&token;\2", answer)

    def with_big_item(self, headers, answer, name, size, with_data):
        # An empty answer may close its root at once: <multistatus xmlns="DAV:"/>
        answer = re.sub(rb"<((?:[A-Za-z0-9_-]+:)?multistatus)([^<>]*)/>\s*$", rb"<\1\2></\1>", answer)
        match = MULTISTATUS_END.search(answer)
        head, tail = answer[:match.start()], answer[match.start():]
        collection = urllib.parse.urlsplit(self.path).path
        href = collection.rstrip("/") + "/" + name
        start = ('<response xmlns="DAV:"><href>%s</href><propstat><prop><getetag>"big-1"</getetag>'
                 % href).encode()
        if with_data:
            start += b'<calendar-data xmlns="urn:ietf:params:xml:ns:caldav">'
        item_start = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VTODO\r\n"
                      "UID:big@example.com\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Holiday photos\r\n"
                      "DESCRIPTION:").encode()
        line = b"\r\n " + b"x" * 73
        item_end = b"\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"
        lines = max(0, (size - len(item_start) - len(item_end)) // len(line)) if with_data else 0
        end = b""
        if with_data:
            end += b"</calendar-data>"
        end += b"</prop><status>HTTP/1.1 200 OK</status></propstat></response>"
        length = len(head) + len(start) + len(end) + len(tail)
        if with_data:
            length += len(item_start) + lines * len(line) + len(item_end)
        self.send_response(207)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(length))
        self.end_headers()
        try:
            self.wfile.write(head + start)
            if with_data:
                self.wfile.write(item_start)
                block = line * 1000
                for _ in range(lines // 1000):
                    self.wfile.write(block)
                self.wfile.write(line * (lines % 1000))
                self.wfile.write(item_end)
            self.wfile.write(end + tail)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    def huge_listing(self):
        collection = urllib.parse.urlsplit(self.path).path.rstrip("/")
        pad = "p" * 900
        one = ('<response><href>%s/item-%%09d.ics</href><propstat><prop><getetag>"1"</getetag>'
               '<x:pad xmlns:x="urn:test">%s</x:pad></prop><status>HTTP/1.1 200 OK</status>'
               '</propstat></response>' % (collection, pad))
        head = b'<?xml version="1.0"?><multistatus xmlns="DAV:">'
        tail = b"<sync-token>http://example.com/1</sync-token></multistatus>"
        size = len((one % 0).encode())
        count = ARGS.huge_listing * 1024 * 1024 // size
        self.send_response(207)
        self.send_header("Content-Type", "application/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(head) + count * size + len(tail)))
        self.end_headers()
        try:
            self.wfile.write(head)
            for n in range(0, count, 100):
                self.wfile.write("".join(one % i for i in range(n, min(n + 100, count))).encode())
            self.wfile.write(tail)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True


for method in ("GET", "HEAD", "PUT", "POST", "DELETE", "OPTIONS", "PROPFIND", "PROPPATCH", "REPORT",
               "MKCALENDAR", "MKCOL", "MOVE", "COPY"):
    setattr(Handler, "do_" + method, Handler.handle_any)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--upstream")
    parser.add_argument("--digest")
    parser.add_argument("--redirect")
    parser.add_argument("--big-item")
    parser.add_argument("--huge-listing", type=int)
    parser.add_argument("--doctype", action="store_true")
    parser.add_argument("--tls", nargs=2)
    ARGS = parser.parse_args()
    server = Server(("127.0.0.1", ARGS.port), Handler)
    if ARGS.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(ARGS.tls[0], ARGS.tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

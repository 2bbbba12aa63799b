#!/usr/bin/env python3
"""A strict CalDAV server for the tests: passes every request on to a real server, but refuses a
PUT whose body holds a marker, as a server that validates items does (415 with its reason in a
DAV:error), while a switch file exists.

Usage: refusing_proxy.py UPSTREAM MARKER SWITCH_FILE
Prints "ready PORT" once it listens on 127.0.0.1; stops on SIGTERM.
"""

import http.client
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

UPSTREAM = urllib.parse.urlsplit(sys.argv[1])
MARKER = sys.argv[2].encode()
SWITCH = Path(sys.argv[3])
REASON = "DUE must occur after DTSTART"
REFUSAL = ('<?xml version="1.0" encoding="utf-8"?>\n'
           '<d:error xmlns:d="DAV:" xmlns:x="http://example.org/ns">'
           '<x:exception>UnsupportedMediaType</x:exception>'
           '<x:message>Validation error in iCalendar: %s</x:message></d:error>' % REASON).encode()
HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "te", "trailer", "upgrade",
              "proxy-authorization", "proxy-authenticate", "content-length"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.forward
        raise AttributeError(name)

    def forward(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if self.command == "PUT" and MARKER in body and SWITCH.exists():
            self.send_response(415)
            self.send_header("Content-Type", "application/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(REFUSAL)))
            self.end_headers()
            self.wfile.write(REFUSAL)
            return
        upstream = http.client.HTTPConnection(UPSTREAM.hostname, UPSTREAM.port, timeout=60)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_BY_HOP}
        upstream.request(self.command, self.path, body=body, headers=headers)
        answer = upstream.getresponse()
        data = answer.read()
        self.send_response(answer.status, answer.reason)
        for k, v in answer.getheaders():
            if k.lower() not in HOP_BY_HOP:
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        upstream.close()


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
sys.stdout.write("ready %d\n" % server.server_address[1])
sys.stdout.flush()
server.serve_forever()

#!/usr/bin/env python3
"""Opens COUNT TLS keep-alive connections to an HTTPS server and sends one GET on each; once all
are done, prints how many are still open ("held N": answered and not closed by the server a
second later), then holds them for HOLD seconds. Usage:
hold-connections.py HOST PORT PATH CA_FILE COUNT HOLD [TOKEN]"""
import asyncio
import ssl
import sys


async def open_one(host, port, path, context, token, gate, held):
    async with gate:
        try:
            reader, writer = await asyncio.wait_for(
                asyncio.open_connection(host, port, ssl=context, server_hostname=host), 30)
            auth = f"Authorization: Bearer {token}\r\n" if token else ""
            writer.write(f"GET {path} HTTP/1.1\r\nHost: {host}\r\n{auth}\r\n".encode())
            head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 30)
            length = 0
            for line in head.split(b"\r\n"):
                if line.lower().startswith(b"content-length:"):
                    length = int(line.split(b":", 1)[1])
            await asyncio.wait_for(reader.readexactly(length), 30)
        except (OSError, asyncio.TimeoutError, asyncio.IncompleteReadError, ssl.SSLError):
            return
        held.append((reader, writer))


async def main():
    host, port, path, ca_file, count, hold = sys.argv[1:7]
    token = sys.argv[7] if len(sys.argv) > 7 else ""
    context = ssl.create_default_context(cafile=ca_file)
    gate = asyncio.Semaphore(200)
    held = []
    await asyncio.gather(*(open_one(host, int(port), path, context, token, gate, held)
                           for _ in range(int(count))))
    await asyncio.sleep(1)
    print(f"held {sum(1 for reader, _ in held if not reader.at_eof())}", flush=True)
    await asyncio.sleep(float(hold))
    for _, writer in held:
        writer.close()


asyncio.run(main())

// A window's driver listens on a port that was free a moment before it started; another test's
// driver may have taken it meanwhile. The check that the driver answering is the window's own
// reads who holds the listening socket from /proc.
import { spawn } from "node:child_process";
import { createServer, type AddressInfo, type Server } from "node:net";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { listensOn } from "./real-window.mjs";

describe("who listens on a driver's port", () => {
  let server: Server;
  let port: number;
  const other = spawn("sleep", ["60"]);

  beforeAll(async () => {
    server = createServer();
    await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
    port = (server.address() as AddressInfo).port;
  });

  afterAll(() => {
    server.close();
    other.kill();
  });

  it.each([
    ["the process that listens", () => [process.pid], () => port, true],
    ["another process", () => [other.pid!], () => port, false],
    ["the listening process, on a port it does not hold", () => [process.pid], () => (port === 65535 ? port - 1 : port + 1), false],
  ])("%s", (_case, pids, at, expected) => {
    expect(listensOn(pids(), at())).toBe(expected);
  });
});

// How many browser pages of a run may be opening at once, across all of its test files. Opening a
// page (its context, its first load and first render) is the costly moment of a browser test:
// when every file opens its pages together, as at the head of a run, each open gets so small a
// share of the machine that waits made for a normal open run out. The run's global set-up serves
// the slots; each file's worker takes one before it opens a page and gives it back when the page
// has settled. A slot is a connection: granted by one byte, held until it closes, so a worker
// that dies gives its slots back.
import { connect, createServer } from "node:net";

/** The environment variable that carries the slots' port to the test workers. */
export const OPEN_SLOTS_VARIABLE = "ZELK_OPEN_SLOTS";

/** Serves `slots` slots on a local port, first asked first served. */
export async function serveOpenSlots(slots) {
  if (!Number.isInteger(slots) || slots < 1) throw new Error(`open slots must be a whole number above 0, not ${slots}`);
  const waiting = [];
  const held = new Set();
  const grant = () => {
    while (held.size < slots && waiting.length) {
      const socket = waiting.shift();
      held.add(socket);
      socket.write("1");
    }
  };
  const server = createServer((socket) => {
    socket.on("error", () => {});
    socket.on("close", () => {
      const at = waiting.indexOf(socket);
      if (at >= 0) waiting.splice(at, 1);
      if (held.delete(socket)) grant();
    });
    waiting.push(socket);
    grant();
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", resolve);
  });
  return {
    port: server.address().port,
    /** How many slots are held now, and how many connections wait for one. */
    counts: () => ({ held: held.size, waiting: waiting.length }),
    close: () =>
      new Promise((resolve) => {
        for (const socket of [...held, ...waiting]) socket.destroy();
        server.close(() => resolve());
      }),
  };
}

/**
 * Waits for a slot of the run at `port` and gives the function that hands it back (once, however
 * often it is called). Without a port (a file run on its own, a benchmark) there is no limit.
 */
export function takeOpenSlot(port = process.env[OPEN_SLOTS_VARIABLE]) {
  if (!port) return Promise.resolve(() => {});
  return new Promise((resolve, reject) => {
    const socket = connect(Number(port), "127.0.0.1");
    const release = () => socket.destroy();
    socket.once("data", () => {
      socket.removeAllListeners("close");
      socket.on("error", () => {});
      resolve(release);
    });
    socket.once("error", (error) => reject(new Error(`no open slot from port ${port}: ${error.message}`)));
    socket.once("close", () => reject(new Error(`the open slots at port ${port} closed before granting one`)));
  });
}

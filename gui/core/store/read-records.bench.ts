import { bench, describe } from "vitest";
import { largeUpdate } from "../../test/large-team";
import { readChannel, readLiveMessages, readPersonas, readTasks } from "./read-records";

// Reading a 5,000-agent update's lists into their record types, beside a plain copy of the
// same lists (the least any reader must do). One pass per list: the goal is well under 100 ms.
const size = { personas: 5_000, tasks: 5_000, liveMessages: 500, channelMessages: 200, events: 120 };
const payload = largeUpdate(size);

describe("read a 5,000-agent update's lists", () => {
  bench("reference: copy every item of the lists", () => {
    for (const key of ["personas", "tasks", "liveMessages", "channel"]) (payload[key] as object[]).map((item) => ({ ...item }));
  });
  bench("read personas, tasks, live and channel messages", () => {
    readPersonas(payload.personas);
    readTasks(payload.tasks);
    readLiveMessages(payload.liveMessages);
    readChannel(payload.channel);
  });
});

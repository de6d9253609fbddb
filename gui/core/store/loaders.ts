// Per-role loaders: job-description history and skill assignments.

import { mapInFlight } from "../api/calls-in-flight";
import { postRoute } from "../api/request-route";
import { isRecord } from "../guards";
import { storeEnv } from "./environment";
import { readJdVersion, readJdVersions, readSkillAssignments } from "./read-records";
import type { JdVersion, RoleRecord, SkillAssignment } from "./records";
import { codeRoles, readRoles } from "./role-slugs";

/** Tells the first failure of a fan-out with its error: a daemon that cannot answer one role
 *  usually cannot answer any, and a team of hundreds would repeat the line for each. */
function firstFailureTold(message: string): (error: unknown) => void {
  let told = false;
  return (error) => {
    if (told) return;
    told = true;
    storeEnv.warn(message, error);
  };
}

/** Each role code's versions, newest first; the first role of a code gives its list. */
function historyOf(coded: readonly { code: string }[], lists: readonly JdVersion[][]): Record<string, JdVersion[]> {
  const history: Record<string, JdVersion[]> = {};
  lists.forEach((versions, i) => {
    if (!(coded[i].code in history)) history[coded[i].code] = versions;
  });
  return history;
}

/** `onPartial` hears each time more of the first roles have answered, with the function that
 *  reads their history. */
export async function loadJdHistory(
  roles?: RoleRecord[],
  onPartial?: (history: () => Record<string, JdVersion[]>) => void,
): Promise<Record<string, JdVersion[]>> {
  const list = roles ?? (await readRoles());
  if (!list) return {};
  const coded = codeRoles(list);
  const failed = firstFailureTold("[control-room] jd/get failed");
  const lists = await mapInFlight(
    coded,
    async ({ slug, code }) => {
      try {
        const raw = await postRoute<unknown>("jd", { role_slug: slug });
        const reply = isRecord(raw) ? raw : {};
        const listed = readJdVersions(reply.versions);
        const active = readJdVersion(reply.active);
        const versions = listed.length > 0 ? listed : active ? [active] : [];
        return versions.map((v) => ({ ...v, roleCode: code })).sort((a, b) => (b.version ?? 0) - (a.version ?? 0));
      } catch (error) {
        failed(error);
        return [];
      }
    },
    undefined,
    onPartial && ((answered) => onPartial(() => historyOf(coded, answered()))),
  );
  return historyOf(coded, lists);
}

/** `onPartial` hears each time more of the first roles have answered, with the function that
 *  reads their assignments. */
export async function loadSkillAssignments(
  roles?: RoleRecord[],
  onPartial?: (assignments: () => SkillAssignment[]) => void,
): Promise<SkillAssignment[]> {
  const list = roles ?? (await readRoles());
  if (!list) return [];
  const failed = firstFailureTold("[control-room] skills/assigned failed");
  const replies = await mapInFlight(
    codeRoles(list),
    async ({ slug }) => {
      try {
        const reply = await postRoute<unknown>("skills/assigned", { role_slug: slug });
        return readSkillAssignments(reply);
      } catch (error) {
        failed(error);
        return [];
      }
    },
    undefined,
    onPartial && ((answered) => onPartial(() => answered().flat())),
  );
  return replies.flat();
}

// Per-role loaders: job-description history and skill assignments.

import { mapInFlight } from "../api/calls-in-flight";
import { postRoute } from "../api/request-route";
import { isRecord } from "../guards";
import { storeEnv } from "./environment";
import { readJdVersion, readJdVersions, readSkillAssignments } from "./read-records";
import type { JdVersion, RoleRecord, SkillAssignment } from "./records";
import { codeRoles, readRoles } from "./role-slugs";

/** Each role code's versions, newest first; the first role of a code gives its list. */
function historyOf(coded: readonly { code: string }[], lists: readonly JdVersion[][]): Record<string, JdVersion[]> {
  const history: Record<string, JdVersion[]> = {};
  lists.forEach((versions, i) => {
    if (!(coded[i].code in history)) history[coded[i].code] = versions;
  });
  return history;
}

/** Each role's job-description versions, a few roles at a time; a role whose read fails has
 *  none, with a warning. */
export async function loadJdHistory(roles?: RoleRecord[]): Promise<Record<string, JdVersion[]>> {
  const list = roles ?? (await readRoles());
  if (!list) return {};
  const coded = codeRoles(list);
  const lists = await mapInFlight(coded, async ({ slug, code }) => {
    try {
      const raw = await postRoute<unknown>("jd", { role_slug: slug });
      const reply = isRecord(raw) ? raw : {};
      const listed = readJdVersions(reply.versions);
      const active = readJdVersion(reply.active);
      const versions = listed.length > 0 ? listed : active ? [active] : [];
      return versions.map((v) => ({ ...v, roleCode: code })).sort((a, b) => (b.version ?? 0) - (a.version ?? 0));
    } catch (error) {
      storeEnv.warn("[control-room] jd/get failed", error);
      return [];
    }
  });
  return historyOf(coded, lists);
}

/** Each role's skill assignments in the roles' order, a few roles at a time; a role whose read
 *  fails has none, with a warning. */
export async function loadSkillAssignments(roles?: RoleRecord[]): Promise<SkillAssignment[]> {
  const list = roles ?? (await readRoles());
  if (!list) return [];
  const replies = await mapInFlight(codeRoles(list), async ({ slug }) => {
    try {
      const reply = await postRoute<unknown>("skills/assigned", { role_slug: slug });
      return readSkillAssignments(reply);
    } catch (error) {
      storeEnv.warn("[control-room] skills/assigned failed", error);
      return [];
    }
  });
  return replies.flat();
}
